/*
 * Checks how the save folder is chosen and created: a given path wins and is made absolute, and
 * otherwise the user data directory decides. The table test passes the environment in as a lookup
 * function, so its cases don't depend on the machine's own variables. The last test works in a
 * real temporary folder and reads the reason for a failure from the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/SaveFolder.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

struct DefaultRootCase {
    const char* name;
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> environment;
    std::filesystem::path expected;
};

TEST(SaveFolderTest, DefaultRootFollowsTheUserDataDirectory) {
    const DefaultRootCase cases[] = {
        {"xdg wins", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/restaurant"},
        {"home fallback", {{"HOME", "/home/p"}}, "/home/p/.local/share/restaurant"},
        {"empty xdg ignored", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/restaurant"},
        {"relative xdg ignored", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/restaurant"},
        {"nothing set", {}, "restaurant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(SaveFolder::DefaultRoot(lookup), c.expected);
    }
}

TEST(SaveFolderTest, GivenFolderWinsAndIsMadeAbsolute) {
    EXPECT_EQ(SaveFolder::Resolve(std::filesystem::path("/tmp/s")).Root(), "/tmp/s");
    const SaveFolder relative = SaveFolder::Resolve(std::filesystem::path("runs/a"));
    EXPECT_EQ(relative.Root(), std::filesystem::current_path() / "runs/a");
    EXPECT_EQ(relative.PreferencesFile(), std::filesystem::current_path() / "runs/a/preferences.sqlite");
    // An empty path counts as no folder given.
    EXPECT_EQ(SaveFolder::Resolve(std::filesystem::path()).Root(), SaveFolder::DefaultRoot());
}

TEST(SaveFolderTest, EnsureExistsCreatesParentsOrReportsWhyNot) {
    test::TempFolder folder;
    EXPECT_TRUE(SaveFolder(folder / "a/b/c").EnsureExists());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));

    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    { std::ofstream(folder / "file") << "x"; }
    // A plain file cannot be a parent directory, so creation fails here whatever rights the user
    // has. The failure shows as a false return and a log line naming the path.
    EXPECT_FALSE(SaveFolder(folder / "file/sub").EnsureExists());
    Log::RemoveSink(log);
    EXPECT_TRUE(log->Contains((folder / "file/sub").string()));
}

}  // namespace
}  // namespace engine
