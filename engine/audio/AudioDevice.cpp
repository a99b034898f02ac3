/*
 * Looks up the application's audio device and, when there is none, installs a silent one that
 * later calls will find.
 */
#include "engine/audio/AudioDevice.h"

#include <memory>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"

namespace engine {

AudioDevice& AudioDevice::Current() {
    Application& app = Application::Current();
    if (AudioDevice* device = app.TryGetService<AudioDevice>()) return *device;
    auto device = std::make_shared<SilentAudioDevice>();
    app.SetService<AudioDevice>(device);
    return *device;
}

}  // namespace engine
