#pragma once
// The folder holding the player's saves: the preference file and the service logs.
// Given explicitly (the runner's --save-dir) or the user data directory:
// $XDG_DATA_HOME/restaurant, else ~/.local/share/restaurant.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFolder {
public:
    static constexpr std::string_view kAppFolderName = "restaurant";
    static constexpr std::string_view kPreferencesFileName = "preferences.sqlite";

    // Returns the value of an environment variable, nullopt when unset.
    using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // A given path wins (made absolute against the current folder); otherwise the default root.
    static SaveFolder Resolve(const std::optional<std::filesystem::path>& given = std::nullopt);
    static std::filesystem::path DefaultRoot();
    static std::filesystem::path DefaultRoot(const EnvironmentLookup& environment);

    explicit SaveFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path FilePath(std::string_view name) const;
    std::filesystem::path PreferencesFile() const { return FilePath(kPreferencesFileName); }

    // Creates the folder and its parents; false, with a logged error, when that fails.
    bool EnsureExists() const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
