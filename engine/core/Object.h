#pragma once
// The base of scene objects and components: an instance id and a shared life record that handles
// read, so a handle notices when its object is destroyed or, when it asked to, reused from a pool.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct ObjectLife {
    bool alive = true;
    uint32_t generation = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    uint32_t Generation() const { return life_->generation; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // A pool handing the object out again calls this; generation-tracking handles then go empty.
    void BumpOwnGeneration() { ++life_->generation; }

private:
    std::shared_ptr<ObjectLife> life_;
    int instanceId_;
};

}  // namespace engine
