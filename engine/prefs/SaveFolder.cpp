/*
 * Chooses the root folder for saves and builds file paths beneath it. An explicit path wins;
 * otherwise the environment lookup decides, with the current folder as last resort. Choosing a
 * root creates nothing, so EnsureExists has to succeed before a file is written there.
 */
#include "engine/prefs/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::optional<std::string> SystemEnvironment(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise.
    const std::string variable(name);
    if (const char* value = std::getenv(variable.c_str())) return std::string(value);
    // A process started without HOME (some service managers) still has a home in the password database.
    if (variable == "HOME") {
        // getpwuid returns storage that later calls may overwrite, hence the copy.
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return std::string(entry->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

SaveFolder SaveFolder::Resolve(const std::optional<std::filesystem::path>& given) {
    // An empty path counts as not given.
    if (given && !given->empty()) {
        std::error_code ec;
        // Fixes the root now, so a later change of working directory cannot move it: "saves" under
        // /srv/game becomes /srv/game/saves. On error the path is kept as given.
        std::filesystem::path absolute = std::filesystem::absolute(*given, ec);
        return SaveFolder(ec ? *given : absolute);
    }
    return SaveFolder(DefaultRoot());
}

std::filesystem::path SaveFolder::DefaultRoot() { return DefaultRoot(SystemEnvironment); }

std::filesystem::path SaveFolder::DefaultRoot(const EnvironmentLookup& environment) {
    // The base directory convention ignores relative values of XDG_DATA_HOME.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / kAppFolderName;
    if (auto home = environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / kAppFolderName;
    Log::Warning("Save folder: neither XDG_DATA_HOME nor HOME is set; saving under the current folder");
    return std::filesystem::path(kAppFolderName);
}

SaveFolder::SaveFolder(std::filesystem::path root) : root_(std::move(root)) {}

// The name must be relative, because an absolute right-hand side replaces root_ altogether.
std::filesystem::path SaveFolder::FilePath(std::string_view name) const { return root_ / name; }

bool SaveFolder::EnsureExists() const {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    // Judged by ec, as create_directories also returns false when the folder already exists.
    if (ec) {
        Log::Error("Save folder: cannot create '" + root_.string() + "': " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
