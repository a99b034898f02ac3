/*
 * Gives each object a unique id and a shared life record, which its destructor marks dead for
 * remaining holders.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
