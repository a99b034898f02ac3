/*
 * Starts from the struct's defaults and overwrites only the keys the file holds, each checked
 * before it is stored.
 */
#include "engine/core/FileText.h"
#include "game/services/ServicesSettings.h"

#include <fstream>
#include <stdexcept>

#include "engine/data/Json.h"

ServicesSettings ServicesSettings::Load(const std::filesystem::path& file) {
    ServicesSettings settings;
    if (!std::filesystem::exists(file)) return settings;
    // Throws on every call, so the code after a failed test is not reached; the use of `*text`
    // below relies on that.
    auto fail = [&](const std::string& what) { throw std::runtime_error("Settings " + file.string() + ": " + what); };
    std::string why;
    const std::optional<std::string> text = engine::FileText::Read(file, why, 1u << 20);
    if (!text) fail("cannot be read: " + why);
    engine::Json doc = engine::ParseDocument(*text, "Settings " + file.string());
    if (!doc.is_object()) fail("expected a JSON object");

    if (auto it = doc.find("reachabilityUrl"); it != doc.end()) {
        if (!it->is_string()) fail("\"reachabilityUrl\" must be text");
        settings.reachabilityUrl = it->get<std::string>();
    }
    // A missing key leaves `into` at its default. The time-out refuses 0, while the configuration
    // wait takes it as no waiting. 86400 still passes and 86401 throws.
    auto readSeconds = [&](const char* key, double& into, bool allowZero) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_number()) fail(std::string("\"") + key + "\" must be a number of seconds");
        double value = it->get<double>();
        // Waits become milliseconds in an integer; a day is longer than any wait the game makes.
        if (value < 0 || (!allowZero && value == 0) || value > 86400) fail(std::string("\"") + key + "\" is out of range");
        into = value;
    };
    readSeconds("reachabilityTimeoutSeconds", settings.reachabilityTimeoutSeconds, false);
    readSeconds("remoteConfigWaitSeconds", settings.remoteConfigWaitSeconds, true);
    return settings;
}
