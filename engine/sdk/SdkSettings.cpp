/*
 * Reads the service keys from a JSON object into a settings struct. A missing file or key leaves
 * the fields empty, while an unreadable file, a document that is not an object or a value of the
 * wrong type throws, so a caller gets either complete settings or none.
 */
#include "engine/sdk/SdkSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/FileText.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"

namespace engine {

SdkSettings SdkSettings::Load(const std::filesystem::path& file) {
    SdkSettings settings;
    if (!std::filesystem::exists(file)) {
        Log::Warning("Outside-service settings not found: " + file.string());
        return settings;
    }
    std::string why;
    const std::optional<std::string> text = FileText::Read(file, why, 1u << 20);
    if (!text) throw std::runtime_error("Outside-service settings " + file.string() + " cannot be read: " + why);
    // The error names line and column only: the text around a mistake may hold a key.
    nlohmann::json doc = ParseDocument(*text, "Outside-service settings " + file.string());
    if (!doc.is_object()) throw std::runtime_error("Outside-service settings " + file.string() + " must be an object");
    // An absent key leaves the target unchanged. The error for a wrong type names the key but not
    // its value, which may be secret.
    auto read = [&](const char* key, std::string& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_string()) throw std::runtime_error("Outside-service settings " + file.string() + ": \"" + key + "\" must be text");
        into = it->get<std::string>();
    };
    read("mediationSdkKey", settings.mediationSdkKey);
    read("rewardedAdUnitId", settings.rewardedAdUnitId);
    read("designAnalyticsGameKey", settings.designAnalyticsGameKey);
    read("designAnalyticsSecretKey", settings.designAnalyticsSecretKey);
    read("attributionAppToken", settings.attributionAppToken);
    read("socialAppId", settings.socialAppId);
    read("inSceneAdsApiKey", settings.inSceneAdsApiKey);
    std::string remote;
    read("remoteConfigFile", remote);
    // An empty name must stay an empty path; joined to the folder below, it would name the folder
    // itself.
    if (!remote.empty()) {
        std::filesystem::path path(remote);
        // Relative to the settings file, not the working directory: "remote.json" named in
        // "config/sdk.json" becomes "config/remote.json".
        settings.remoteConfigFile = path.is_absolute() ? path : file.parent_path() / path;
    }
    return settings;
}

}  // namespace engine
