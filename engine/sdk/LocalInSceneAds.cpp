/*
 * Counts every initialise call and marks the client initialised even when the key is empty.
 */
#include "engine/sdk/LocalInSceneAds.h"

#include "engine/log/Log.h"

namespace engine {

void LocalInSceneAds::Initialize(const std::string& apiKey) {
    ++initializeCalls_;
    if (apiKey.empty()) Log::Warning("In-scene advertising initialised without an API key");
    initialized_ = true;
}

}  // namespace engine
