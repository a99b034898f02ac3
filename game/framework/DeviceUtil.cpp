/*
 * Answers device questions through one engine::DeviceInfo, taken from the application or made on
 * first need.
 */
#include "game/framework/DeviceUtil.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/device/DeviceInfo.h"

namespace {

engine::DeviceInfo& Info() {
    auto& app = engine::Application::Current();
    if (auto* info = app.TryGetService<engine::DeviceInfo>()) return *info;
    auto info = std::make_shared<engine::DeviceInfo>(std::filesystem::path{});
    // Registering it keeps it alive past this call and lets later calls find the same one.
    app.SetService<engine::DeviceInfo>(info);
    return *info;
}

}  // namespace

std::string DeviceUtil::DeviceIdentifier() { return Info().DeviceIdentifier(); }

std::string DeviceUtil::DeviceModel() { return Info().DeviceModel(); }
