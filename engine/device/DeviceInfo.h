#pragma once
// Device identity: an identifier generated once per installation and kept in the save folder, and
// the model text.
#include <filesystem>
#include <string>

namespace engine {

class DeviceInfo {
public:
    static constexpr const char* kIdentifierFileName = "device_id";

    // With an empty save folder the identifier lives for this process only.
    explicit DeviceInfo(std::filesystem::path saveFolder, std::string model = DefaultModel());

    const std::string& DeviceIdentifier() const { return identifier_; }
    const std::string& DeviceModel() const { return model_; }

    // A random identifier in the 8-4-4-4-12 lower-case hexadecimal form.
    static std::string NewIdentifier();
    static std::string DefaultModel();
    static bool IsValidIdentifier(const std::string& text);

private:
    std::string identifier_;
    std::string model_;
};

}  // namespace engine
