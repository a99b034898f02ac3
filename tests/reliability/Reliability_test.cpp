// The shipped executable attacked from outside: killed at random moments, started on damaged saves and
// damaged data, and given bad command lines. It never crashes or hangs, never loses committed progress,
// and says what it refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = RESTAURANT_SOURCE_DIR;

struct Outcome {
    int exitCode = -1;   // -1 when killed by a signal
    int signal = 0;
    bool timedOut = false;
    std::string output;  // stdout and stderr
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Folder {
public:
    explicit Folder(const std::string& name) {
        path_ = fs::temp_directory_path() / ("restaurant-reliability-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Runs the game; after killAfter (if set) sends it that signal. A run past the time-out is killed and
// reported as hung.
// With `stopSignalsBlocked` the game starts with SIGTERM, SIGINT and SIGHUP blocked, as some launchers
// leave them, so a signal sent at once waits until the game takes it.
Outcome RunGame(const std::vector<std::string>& args, const fs::path& outputFile, double timeoutSeconds = 60,
                double killAfter = -1, int killSignal = SIGKILL, bool unprivileged = false, bool stopSignalsBlocked = false) {
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, sig);
    // Blocked before the fork, so the child never runs a moment without the mask.
    sigset_t before;
    if (stopSignalsBlocked) sigprocmask(SIG_BLOCK, &stops, &before);
    const pid_t child = fork();
    if (stopSignalsBlocked && child != 0) sigprocmask(SIG_SETMASK, &before, nullptr);
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(RESTAURANT_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        FILE* out = std::fopen(outputFile.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        // Root may write anything: a save it may not touch is tried as the unprivileged user.
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        execv(RESTAURANT_EXE, argv.data());
        _exit(127);
    }
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    bool signalled = false;
    int status = 0;
    for (;;) {
        if (waitpid(child, &status, WNOHANG) == child) break;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (killAfter >= 0 && !signalled && elapsed >= killAfter) {
            kill(child, killSignal);
            signalled = true;
        }
        if (elapsed > timeoutSeconds) {
            outcome.timedOut = true;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.output = ReadText(outputFile);
    return outcome;
}

// True when one line of the output names both `file` and `key` (each in single quotes as a field or key).
bool OneLineNames(const std::string& output, const std::string& file, const std::string& key) {
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find(file) != std::string::npos && (key.empty() || line.find("'" + key + "'") != std::string::npos)) return true;
        start = end + 1;
    }
    return false;
}

// One seed for every run: where the start area's lawn grows decides whether the player starts on a tuft.
std::vector<std::string> Headless(const fs::path& save, double seconds, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--save-dir", save.string(), "--seed", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// [SECTION] command lines and outside files

TEST(Reliability, BadCommandLinesAreRefusedWithTheUsage) {
    Folder folder("args");
    struct Case {
        std::vector<std::string> args;
        const char* says = "usage: restaurant";
    } cases[] = {
        {{"--headless", "--frame-time", "1e-40"}}, {{"--headless", "--frame-time", "2"}},
        {{"--headless", "--seconds", "ten"}},      {{"--headless", "--frame-time", "nan"}},
        {{"--headless", "--what"}},                {{"--headless", "--save-dir"}},
        // Numbers that once slipped through as others: hexadecimal, infinite, wrapped past an int.
        {{"--headless", "--seconds", "0x3"}, "--seconds needs a non-negative number"},
        {{"--headless", "--seconds", "inf"}, "--seconds needs a non-negative number"},
        {{"--headless", "--window", "4294967936x600"}, "--window needs WIDTHxHEIGHT"},
        {{"--headless", "--window", "640x-600"}, "--window needs WIDTHxHEIGHT"},
        // Dates the clock cannot hold once wrapped through an overflow to another century.
        {{"--headless", "--now", "9999-12-31 23:59:59"}, "1678 to 2261"},
        {{"--headless", "--now", "1677-06-01 00:00:00"}, "1678 to 2261"},
        {{"--headless", "--now", "2262-06-01 00:00:00"}, "1678 to 2261"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + (c.args.size() > 2 ? c.args[2] : ""));
        const Outcome o = RunGame(c.args, folder / "out.txt", 10);
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_NE(o.output.find("usage: restaurant"), std::string::npos) << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
}

TEST(Reliability, OutsideFilesThatCannotBeUsedStopTheRunWithAMessage) {
    Folder folder("files");
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path badSettings = folder / "settings.json";
    std::ofstream(badSettings) << "{\n  \"mediationSdkKey\": \"SECRET-KEY-123\"\n  \"x\": 1\n}\n";
    std::ofstream(folder / "blocker") << "a file where a folder should be";

    const fs::path pipedRemote = folder / "remote-settings.json";
    std::ofstream(pipedRemote) << "{\"remoteConfigFile\": \"" << fifo.string() << "\"}";

    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
        const char* mustNotSay;
        bool starts = false;  // the run goes on without the file
    } cases[] = {
        {"a pipe as the input script", {"--input", fifo.string()}, "not a regular file", nullptr},
        {"a pipe as the settings", {"--settings", fifo.string()}, "not a regular file", nullptr},
        {"a pipe as the remote configuration", {"--settings", pipedRemote.string()}, "not a regular file", nullptr, true},
        {"a settings syntax error", {"--settings", badSettings.string()}, "not valid JSON at line 3", "SECRET-KEY-123"},
        {"a report that cannot be written", {"--report", (folder / "blocker" / "r.json").string()}, "blocker", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "save");
        const Outcome o = RunGame(Headless(folder / "save", 2, c.args), folder / "out.txt", 60);
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.signal, 0);
        EXPECT_EQ(o.exitCode != 0, !c.starts) << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
        if (c.mustNotSay) {
            EXPECT_EQ(o.output.find(c.mustNotSay), std::string::npos) << o.output;
        }
    }
}

// A window run whose screenshot cannot be written once exited 0, and on a full disk said nothing: the
// picture library's own writer ignores a failed write.
TEST(Reliability, AScreenshotThatCannotBeWrittenEndsTheRunWithExitCode4) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    Folder folder("screenshot");
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    std::ofstream(folder / "open.txt") << "0.0 call tutorial 0\n";
    std::vector<std::string> targets{(folder / "blocker" / "shot.png").string()};
    if (fs::exists("/dev/full")) targets.push_back("/dev/full");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const std::string command = VirtualDisplay::Prefix("640x800") + "'" RESTAURANT_EXE "' --seconds 1 --seed 1 --save-dir '" +
                                    (folder / "save").string() + "' --input '" + (folder / "open.txt").string() +
                                    "' --screenshot '" + target + "'";
        const VirtualDisplay::Outcome o = VirtualDisplay::Run(command, folder / "out.txt");
        if (o.headless) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
        ASSERT_TRUE(WIFEXITED(o.status)) << o.log;
        EXPECT_EQ(WEXITSTATUS(o.status), 4) << o.log;
        EXPECT_NE(o.log.find("the screenshot could not be written to " + target), std::string::npos) << o.log;
    }
}

// [SECTION] damaged saves

void Seed(const fs::path& save, const std::function<void(engine::SqlitePreferenceStore&)>& fill) {
    fs::create_directories(save);
    engine::SqlitePreferenceStore store(save / "preferences.sqlite");
    fill(store);
}

TEST(Reliability, DamagedRecordsAreKeptAsideUnderTheirSideKey) {
    Folder folder("records");
    const std::string script = (kSource / "tests/data/inputs/build-counter.txt").string();
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    struct Case {
        const char* key;
        const char* text;
        const char* message;
        bool keptAside;
    } cases[] = {
        {"CASH_KEY", "12abc", "CASH_KEY holds an unreadable amount", true},
        {"CASH_KEY", "nan", "CASH_KEY holds an unreadable amount", true},
        {"MoneyStock1131", "1e999", "MoneyStock1131 holds", true},
        {"NULLBuildDataKey1131", "{\"CurLevel\": 1e20}", "NULLBuildDataKey1131", true},
        {"NULLBuildDataKey1131", "{\"CurLevel\": 0, \"cost\": -1e308}", "remaining cost", false},
        {"TotalBuildCashSpend", "inf", "TotalBuildCashSpend holds", false},
        {"NULLBuildDataKey1131", deep.c_str(), "NULLBuildDataKey1131", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::string(c.text).substr(0, 40));
        const fs::path save = folder / "save";
        fs::remove_all(save);
        Seed(save, [&](engine::SqlitePreferenceStore& s) { s.SetString(c.key, c.text); });
        const fs::path report = folder / "r.json";
        const Outcome o = RunGame(Headless(save, 25, {"--input", script, "--report", report.string()}), folder / "out.txt", 60);
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
        // The script gives the starting 120; a damaged record must never be paid out as cash.
        const std::string text = ReadText(report);
        const size_t at = text.find("\"cash\": ");
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_LE(std::stod(text.substr(at + 8)), 1000.0);
        engine::SqlitePreferenceStore store(save / "preferences.sqlite");
        if (c.keptAside) {
            EXPECT_EQ(store.GetString(std::string(c.key) + "_Unreadable"), c.text);
        }
    }
}

TEST(Reliability, DamagedStoreFilesAreMovedAsideOnlyWhenCorrupt) {
    Folder folder("store");
    const fs::path save = folder / "save";
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* aside;
        const char* message;
    } cases[] = {
        {"not a database", [&] { std::ofstream(save / "preferences.sqlite") << std::string(5000, 'x'); },
         "preferences.sqlite.corrupt", "moved it to"},
        {"a journal of another database",
         [&] {
             Seed(save, [](engine::SqlitePreferenceStore& s) { s.SetString("CASH_KEY", "55"); });
             std::string journal;
             {
                 engine::SqlitePreferenceStore other(folder / "other.sqlite");
                 other.SetString("CASH_KEY", "999999");
                 other.CommitFrame();
                 journal = ReadText(folder / "other.sqlite-wal");
             }
             std::ofstream(save / "preferences.sqlite-wal", std::ios::binary) << journal;
         },
         "preferences.sqlite-wal.stale", "does not belong to"},
    };
    // The first level's tutorial would top the saved wallet up to the starting cash.
    const fs::path open = folder / "open.txt";
    std::ofstream(open) << "0.0 call tutorial 0\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(save);
        fs::create_directories(save);
        c.damage();
        const Outcome o = RunGame(Headless(save, 4, {"--input", open.string()}), folder / "out.txt", 60);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
        EXPECT_TRUE(fs::exists(save / c.aside));
    }
    engine::SqlitePreferenceStore kept(save / "preferences.sqlite");
    EXPECT_EQ(kept.GetString("CASH_KEY"), "55") << "the save itself is shown, not the other database";
}

TEST(Reliability, ASaveThatMayNotBeWrittenIsPlayedReadOnlyAndOneThatMayNotBeReadStopsTheStart) {
    Folder folder("access");
    const fs::path save = folder / "save";
    fs::permissions(folder / ".", fs::perms(0755));
    fs::create_directories(save);
    Seed(save, [](engine::SqlitePreferenceStore& s) { s.SetString("CASH_KEY", "777"); });
    const fs::path report = fs::temp_directory_path() / ("restaurant-access-" + std::to_string(getpid()) + ".json");

    fs::permissions(save, fs::perms(0555));
    Outcome o = RunGame(Headless(save, 5, {"--report", report.string()}), folder / "out.txt", 60, -1, SIGKILL, true);
    fs::permissions(save, fs::perms(0755));
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("progress will not be saved"), std::string::npos) << o.output;
    EXPECT_NE(ReadText(report).find("\"cash\": 777"), std::string::npos) << "the read-only save is shown";
    EXPECT_FALSE(fs::exists(save / "preferences.sqlite.corrupt"));

    fs::permissions(save / "preferences.sqlite", fs::perms(0600));
    o = RunGame(Headless(save, 5), folder / "out.txt", 60, -1, SIGKILL, true);
    EXPECT_EQ(o.exitCode, 3) << o.output;
    EXPECT_NE(o.output.find("start-up failed at OpenSave"), std::string::npos) << o.output;
    EXPECT_FALSE(fs::exists(save / "preferences.sqlite.corrupt"));
    engine::SqlitePreferenceStore kept(save / "preferences.sqlite");
    EXPECT_EQ(kept.GetString("CASH_KEY"), "777");
    fs::remove(report);
}

// [SECTION] damaged shipped data

void CopyData(const fs::path& to) { fs::copy(kSource / "data", to, fs::copy_options::recursive); }

void ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(Reliability, DamagedShippedDataIsRefusedWithoutACrashOrAHang) {
    Folder folder("data");
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> damage;
        const char* message;
        bool starts = false;  // reported, and the game plays on
    } cases[] = {
        {"a table nested 60000 deep",
         [](const fs::path& data) {
             std::ofstream(data / "Resources/cfg/json/build_tbinvestor.json", std::ios::trunc)
                 << std::string(60000, '[') << std::string(60000, ']');
         },
         "nested deeper than 256 levels"},
        {"a number beyond double precision",
         [](const fs::path& data) { ReplaceInFile(data / "Resources/Prefabs/Player.json", "\"diveDepth\": 0.5", "\"diveDepth\": 1e999"); },
         "Player.json: field 'components.diveDepth': a number beyond double precision"},
        {"a table that is not JSON",
         [](const fs::path& data) {
             std::ofstream(data / "Resources/cfg/json/global_tblevelbase.json", std::ios::trunc) << "{\"a\": tru";
         },
         "global_tblevelbase.json: not valid JSON at line 1"},
        {"a first scene outside the scene folder",
         [](const fs::path& data) { std::ofstream(data / "Scenes/SceneList.json", std::ios::trunc) << "{\"scenes\": [\"../../x\"]}"; },
         "refused the scene name '../../x'"},
        {"a missing service template", [](const fs::path& data) { fs::remove(data / "Resources/GameManager.json"); },
         "start-up failed at CreateGameManager"},
        {"a template path outside the data folder",
         [](const fs::path& data) {
             ReplaceInFile(data / "Scenes/LEVEL_1.json", "\"template\": \"Prefabs/Player\"", "\"template\": \"/etc/Prefabs/Player\"");
         },
         "refused the resource path '/etc/Prefabs/Player'"},
        {"an item template with no components",
         [](const fs::path& data) {
             for (const char* item : {"Hamburger", "Cola"})
                 std::ofstream(data / "Resources/Prefabs/Item" / (std::string(item) + ".json"), std::ios::trunc)
                     << "{\"name\": \"" << item << "\"}";
         },
         "has no Item component", true},
        {"a collider 2^31 m long",
         [](const fs::path& data) {
             ReplaceInFile(data / "Scenes/LEVEL_1.json", "\"size\": [\n                30,\n                2,",
                           "\"size\": [\n                2147483648,\n                2,");
         },
         "Navigation obstacle 'Obstacles/Wall_South' in", true},
        {"a cash pile of ten billion slots",
         [](const fs::path& data) {
             ReplaceInFile(data / "Resources/Prefabs/Stations/Counter_Marvok.json", "\"storageSize\": [\n                2,\n                10,",
                           "\"storageSize\": [\n                100000,\n                100000,");
         },
         "limited to 10000 slots", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / "data";
        fs::remove_all(data);
        fs::remove_all(folder / "save");
        CopyData(data);
        c.damage(data);
        const std::string script = (kSource / "tests/data/inputs/build-counter.txt").string();
        const Outcome o =
            RunGame(Headless(folder / "save", 20, {"--data-dir", data.string(), "--input", script}), folder / "out.txt", 60);
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.signal, 0) << o.output;
        if (c.starts) {
            EXPECT_EQ(o.exitCode, 0) << o.output;
        } else {
            EXPECT_NE(o.exitCode, 0) << "a game that cannot start says so in its exit code";
        }
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
    }
}

// A level whose objects throw while they start leaves no playable level behind: the run says which
// step and which file, and exits as a failed start.
TEST(Reliability, ALevelThatThrowsWhileItStartsEndsTheRunAsAFailedStart) {
    Folder folder("level");
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> damage;
        const char* file;  // named on the line that names the step
    } cases[] = {
        {"a missing NPCConfig.json", [](const fs::path& data) { fs::remove(data / "Resources/Configs/GamePlayConfig/NPCConfig.json"); },
         "NPCConfig"},
        {"a cut BuildTableA.json",
         [](const fs::path& data) {
             std::ofstream(data / "Resources/Configs/Level1/BuildTableA.json", std::ios::trunc) << "{\"allBuildConfigs\": [";
         },
         "BuildTableA.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / "data";
        fs::remove_all(data);
        fs::remove_all(folder / "save");
        CopyData(data);
        c.damage(data);
        const Outcome o = RunGame(Headless(folder / "save", 20, {"--data-dir", data.string()}), folder / "out.txt", 60);
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.exitCode, 3) << o.output;
        bool named = false;
        std::istringstream lines(o.output);
        for (std::string line; std::getline(lines, line);)
            named |= line.find("start-up failed at LoadingLevel") != std::string::npos && line.find(c.file) != std::string::npos;
        EXPECT_TRUE(named) << o.output;
    }
}

// How far a run plays: configuration read on first use is checked only on a road that reads it.
enum class Road {
    FirstLevel,   // the counter and a table built in the first level
    SecondLevel,  // the second restaurant entered by the stars cheat
    GroupB,       // the first level with the remote configuration putting the Build and RVTest tests in B
    Dialogs,      // the level-up dialog and the settings dialog opened
    Hotel,        // the hotel variant's first minutes (data-hotel lies over data)
};

// Writes the scripts and settings of each road into `folder`; returns the arguments of a road played
// on the copies of the data folders in `folder`.
std::vector<std::string> RoadArguments(Road road, const Folder& folder) {
    const std::string buildCounter = (kSource / "tests/data/inputs/build-counter.txt").string();
    const std::string data = (folder / "data").string();
    auto script = [&](const char* name, const char* text) {
        std::ofstream(folder / name, std::ios::trunc) << text;
        return (folder / name).string();
    };
    switch (road) {
        case Road::FirstLevel:
            return {"--data-dir", data, "--input", buildCounter};
        case Road::SecondLevel:
            return {"--data-dir", data, "--input",
                    script("second.txt", "0.0 call tutorial 0\n6.0 call stars 30\n7.0 call restaurant 2\n")};
        case Road::GroupB: {
            std::ofstream(folder / "remote-b.json", std::ios::trunc) << R"({"Build": "B", "RVTest": "B"})";
            std::string settings = ReadText(kSource / "data/Resources/Settings/SdkSettings.json");
            const std::string empty = "\"remoteConfigFile\": \"\"";
            settings.replace(settings.find(empty), empty.size(), "\"remoteConfigFile\": \"remote-b.json\"");
            std::ofstream(folder / "settings-b.json", std::ios::trunc) << settings;
            return {"--data-dir", data, "--input", buildCounter, "--settings", (folder / "settings-b.json").string()};
        }
        case Road::Dialogs:
            return {"--data-dir", data, "--input",
                    script("dialogs.txt", "0.0 call tutorial 0\n3.0 call levelup 2\n5.0 click btn_setting\n")};
        case Road::Hotel:
            return {"--data-dir", (folder / "data-hotel").string(), "--input",
                    (kSource / "tests/data/inputs/hotel-first-minutes.txt").string()};
    }
    return {};
}

// Each mutation of a shipped file is refused or reported by a message naming the file and the key
// (the field's path inside the file, or the object's key). Most of these once said only what went
// wrong ("type must be string, but is number", "resource not found: ...", "Build:未能读取到0的配置",
// "an empty asset link was read: 10BuildTable"), and decimals beyond single precision were cast.
TEST(Reliability, MutatedShippedDataIsReportedNamingTheFileAndTheKey) {
    Folder folder("mutations");
    using nlohmann::json;
    const json kDelete = json::value_t::discarded;
    struct Case {
        const char* file;     // under the data folder
        const char* pointer;  // the value changed
        json value;           // kDelete removes the key
        const char* key;      // as the message names it; "" when the file alone is the key
        const char* named;    // the file the message must name, when not `file`
        bool starts;          // reported, and the game plays on
        Road road = Road::FirstLevel;
    } cases[] = {
        {"Resources/Prefabs/Stations/ChefTable_Mutiple.json", "/children/2/children/1/name", 7, "name", nullptr, false},
        {"Resources/Prefabs/Customer/Customer_TakeOut.json", "/name", 7, "name", nullptr, false},
        {"Resources/Prefabs/Bubble/NeedBubble_Multiple.json", "/children/0/children/2/children/1/active", "x", "active", nullptr, false},
        {"Resources/Prefabs/Stations/Counter_Marvok.json", "/children/1/children/0/position", 7, "position", nullptr, false},
        {"Resources/Prefabs/Stations/Counter_Marvok.json", "/children", 7, "children", nullptr, false},
        {"Resources/Configs/Level1/WorldConfig.json", "/upgradeCellConfigs/0/values/0/value", "x",
         "upgradeCellConfigs[0].values[0].value", nullptr, false},
        {"Resources/Configs/GamePlayConfig/CarrierStackCurve.json", "/SpringCurve", 7, "SpringCurve", nullptr, false},
        {"Resources/UI/LoadingPanel.json", "/children/2/components/2/range", 7, "range", nullptr, false},
        {"Resources/Configs/SceneVariablesConfig/SceneVariablesConfig_1.json", "/buildPop_A", "Configs/Level1/Missing", "buildPop_A",
         nullptr, false},
        {"Resources/Configs/SceneVariablesConfig/SceneVariablesConfig_1.json", "/build_A", kDelete, "build_A", nullptr, false},
        {"Resources/Configs/Level1/BuildTableA.json", "/allBuildConfigs/0/BuildID", kDelete, "BuildID", nullptr, true},
        {"Resources/Configs/Level1/LockTableA.json", "/LockConfigs", json::array(), "LockId", nullptr, true},
        {"Resources/Configs/GamePlayConfig/ABTestConfigTable.json", "/configList/2/key", kDelete, "key", nullptr, false},
        {"Resources/Prefabs/Player.json", "/children/0/children/2/components", kDelete, "backCarrier", nullptr, false},
        {"Resources/Sounds/Clips.json", "/clips/Sounds~1Pop", kDelete, "clips", nullptr, true},
        {"Resources/cfg/json/global_tblevelbase.json", "/0/levelId", "x", "levelId", nullptr, false},
        {"Resources/Prefabs/Stations/TakeOutTable.json", "/components", kDelete, "", "Scenes/LEVEL_1.json", true},
        {"Scenes/GameStart.json", "/objects/0/components/0/type", nullptr, "components", nullptr, false},
        {"Resources/Configs/GamePlayConfig/ABTestConfigTable.json", "/configList/6/needMutipleGroup", 0,
         "configList[6].needMutipleGroup", nullptr, false},
        // Decimals beyond single precision in a template, a scene, designer assets and a custom reader.
        {"Resources/Prefabs/Player.json", "/components/4/diveDepth", 1e39, "diveDepth", nullptr, false},
        {"Scenes/LEVEL_1.json", "/objects/14/position", json::array({0, -1e39, 0}), "position", nullptr, false},
        {"Resources/Configs/GamePlayConfig/NPCConfig.json", "/chefTableCookTimes/1", 1e39, "chefTableCookTimes[1]", nullptr, false},
        {"Resources/Configs/GamePlayConfig/NPCConfig.json", "/orderCustomerCreateProb", -1e39, "orderCustomerCreateProb", nullptr,
         false},
        // Read only on the way: the second restaurant, the B group, dialogs opened by the player.
        {"Resources/Configs/SceneVariablesConfig/SceneVariablesConfig_2.json", "/lock_A", kDelete, "lock_A", nullptr, true,
         Road::SecondLevel},
        {"Resources/Configs/Level2/BuildTableA.json", "/allBuildConfigs/0/BuildID", kDelete, "BuildID", nullptr, true,
         Road::SecondLevel},
        {"Scenes/LEVEL_2.json", "/objects/16/components/0/orthographicSize", 1e39, "orthographicSize", nullptr, true,
         Road::SecondLevel},
        {"Resources/Configs/Level1/BuildTableB.json", "/allBuildConfigs/0/levelConfigs/0/cost", "x",
         "allBuildConfigs[0].levelConfigs[0].cost", nullptr, false, Road::GroupB},
        {"Resources/Configs/Level1/LockTableB.json", "/LockConfigs", json::array(), "LockId", nullptr, true, Road::GroupB},
        {"Resources/UI/NewLevelPanel.json", "/components/3/btn_Get", "Nowhere", "btn_Get", nullptr, true, Road::Dialogs},
        {"Resources/UI/SettingPanel.json", "/components/0/sizeDelta", json::array({0, 1e39}), "sizeDelta", nullptr, true,
         Road::Dialogs},
        {"../data-hotel/Resources/Configs/GamePlayConfig/GlobalGameConfig.json", "/sceneType", "Motel", "sceneType",
         "data-hotel/Resources/Configs/GamePlayConfig/GlobalGameConfig.json", true, Road::Hotel},
        {"../data-hotel/Scenes/LEVEL_1.json", "/objects/13/components/0/orthographicSize", 1e39, "orthographicSize",
         "data-hotel/Scenes/LEVEL_1.json", false, Road::Hotel},
    };
    const fs::path data = folder / "data";
    fs::remove_all(data);
    CopyData(data);
    fs::remove_all(folder / "data-hotel");
    fs::copy(kSource / "data-hotel", folder / "data-hotel", fs::copy_options::recursive);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer);
        const fs::path file = data / c.file;
        const std::string original = ReadText(file);
        json doc = json::parse(original);
        const json::json_pointer at(c.pointer);
        ASSERT_TRUE(doc.contains(at)) << "the mutation must hit shipped data";
        if (c.value.is_discarded())
            doc[at.parent_pointer()].erase(at.back());
        else
            doc[at] = c.value;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << doc.dump(2);
        fs::remove_all(folder / "save");
        const Outcome o = RunGame(Headless(folder / "save", 20, RoadArguments(c.road, folder)), folder / "out.txt", 60);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.signal, 0) << o.output;
        EXPECT_EQ(o.exitCode, c.starts ? 0 : 3) << "a game that cannot start says so in its exit code\n" << o.output;
        EXPECT_TRUE(OneLineNames(o.output, c.named ? c.named : c.file, c.key)) << o.output;
    }
}

// [SECTION] kills and signals

TEST(Reliability, KilledAtRandomMomentsTheStoreStaysWholeAndProgressNeverGoesBack) {
    Folder folder("kill");
    const fs::path save = folder / "save";
    const std::string script = (kSource / "tests/data/inputs/build-counter.txt").string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> moment(1.0, 2.5);
    double lastCash = -1;
    int lastPlaySeconds = -1;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Game time runs far faster than real time headless: the run is long enough to be cut off.
        const Outcome o = RunGame(Headless(save, 100000, {"--input", script}), folder / "out.txt", 60, moment(random));
        EXPECT_FALSE(o.timedOut);
        EXPECT_EQ(o.signal, SIGKILL) << "killed mid-run";
        engine::SqlitePreferenceStore store(save / "preferences.sqlite");
        ASSERT_EQ(store.LastError().status, engine::PreferenceStatus::Ok) << store.LastError().message;
        const double accumulated = std::stod(store.GetString("AccumulatedMoney_Key", "0"));
        const int playSeconds = store.GetInt("AppOpenTimeSecond") + 60 * store.GetInt("AppOpenTimeMinute");
        EXPECT_GE(accumulated, lastCash);
        EXPECT_GT(playSeconds, lastPlaySeconds) << "the play time of a killed session is kept";
        lastCash = accumulated;
        lastPlaySeconds = playSeconds;
    }
}

TEST(Reliability, StopSignalsTakeTheQuitPathAndKeepThePlayTime) {
    Folder folder("signal");
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        const fs::path save = folder / "save";
        fs::remove_all(save);
        // Real time passes faster than the frames a slow machine runs; a long run is always stopped.
        const Outcome o = RunGame(Headless(save, 100000, {"--report", (folder / "r.json").string()}), folder / "out.txt", 60,
                                  3.0, sig);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        EXPECT_TRUE(fs::exists(folder / "r.json")) << "the report is written on the way out";
        engine::SqlitePreferenceStore store(save / "preferences.sqlite");
        EXPECT_GT(store.GetInt("AppOpenTimeSecond") + 60 * store.GetInt("AppOpenTimeMinute"), 0);
        fs::remove(folder / "r.json");
    }
}

// A server that takes connections and never answers: the kernel completes them from its backlog.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        listen(fd_, 16);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentServer() { close(fd_); }
    const std::string& Url() const { return url_; }

private:
    int fd_ = -1;
    std::string url_;
};

// Start-up waits for the reachability check inside a headless frame. A wait below a millisecond once
// became no time-out at all, and a stop signal was read only between frames: both runs hung.
TEST(Reliability, AStartWaitingOnASilentNetworkStillEndsOnAStopSignal) {
    Folder folder("network");
    SilentServer server;
    for (const char* timeout : {"0.0001", "60"}) {
        SCOPED_TRACE(std::string("time-out ") + timeout);
        std::string settings = ReadText(kSource / "data/Resources/Settings/SdkSettings.json");
        const std::string url = "\"reachabilityUrl\": \"\"", wait = "\"reachabilityTimeoutSeconds\": 5";
        ASSERT_NE(settings.find(url), std::string::npos);
        ASSERT_NE(settings.find(wait), std::string::npos);
        settings.replace(settings.find(url), url.size(), "\"reachabilityUrl\": \"" + server.Url() + "\"");
        settings.replace(settings.find(wait), wait.size(), std::string("\"reachabilityTimeoutSeconds\": ") + timeout);
        std::ofstream(folder / "settings.json", std::ios::trunc) << settings;
        fs::remove_all(folder / "save");
        const Outcome o = RunGame(Headless(folder / "save", 100000, {"--settings", (folder / "settings.json").string()}),
                                  folder / "out.txt", 30, 3.0, SIGTERM);
        EXPECT_FALSE(o.timedOut) << "the run never saw the signal";
        EXPECT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find("stopped by signal"), std::string::npos) << o.output;
    }
}

// A signal that comes before the game is ready for it (here: held back by a parent that blocked it)
// still ends the run through the quit path once the game starts, instead of never or by the default
// action.
TEST(Reliability, AStopSignalSentAtTheStartEndsTheRunThroughTheQuitPath) {
    Folder folder("early");
    const fs::path report = folder / "r.json";
    const Outcome o = RunGame(Headless(folder / "save", 100000, {"--report", report.string()}), folder / "out.txt", 30, 0.0,
                              SIGTERM, false, true);
    EXPECT_FALSE(o.timedOut) << "the signal was never taken";
    EXPECT_EQ(o.signal, 0);
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("stopped by signal"), std::string::npos) << o.output;
    EXPECT_TRUE(fs::exists(report)) << "the report is written on the way out";
}

// [SECTION] clocks

// The stored leaving moment moved on by `laterMinutes`, as --now takes it.
std::string StampPlus(const fs::path& save, int laterMinutes) {
    using namespace std::chrono;
    engine::SqlitePreferenceStore store(save / "preferences.sqlite");
    const std::string stamp = store.GetString("OfflineIncome");
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    EXPECT_EQ(std::sscanf(stamp.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &se), 6) << stamp;
    const sys_seconds at = sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} + hours{h} +
                           minutes{mi} + seconds{se} + minutes{laterMinutes};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

double ReportedCash(const fs::path& report) {
    const std::string text = ReadText(report);
    const size_t at = text.find("\"cash\": ");
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? -1 : std::stod(text.substr(at + 8));
}

// A run on a clock set a day back once moved the leaving moment back with it, and the next run on the
// true clock, two minutes on, paid the full two-hour cap. Time away counts only forward from the
// latest moment the game has seen, so that run pays what two minutes away pay.
TEST(Reliability, OfflineIncomeCountsTimeAwayOnlyForwardFromTheLatestMomentSeen) {
    Folder folder("offline");
    const fs::path open = folder / "open.txt", claim = folder / "claim.txt", report = folder / "r.json";
    std::ofstream(open) << "0.0 call tutorial 0\n";
    std::ofstream(claim) << "0.0 call tutorial 0\n12.0 click btn_Get_Money\n";
    auto play = [&](const fs::path& save, const fs::path& script, double seconds, const std::string& now) {
        const Outcome o = RunGame(Headless(save, seconds, {"--input", script.string(), "--now", now, "--report", report.string()}),
                                  folder / "out.txt", 60);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        return ReportedCash(report);
    };
    double paid[2] = {};
    for (const bool clockSetBack : {false, true}) {
        SCOPED_TRACE(clockSetBack ? "with a run a day back between" : "straight on");
        const fs::path save = folder / (clockSetBack ? "back" : "straight");
        Seed(save, [](engine::SqlitePreferenceStore& s) { s.SetInt("OfflineIncomeUnlock", 1); });
        const double left = play(save, open, 4, "2026-03-01 12:00:00");
        const std::string leftAt = engine::SqlitePreferenceStore(save / "preferences.sqlite").GetString("OfflineIncome");
        ASSERT_FALSE(leftAt.empty()) << "offline income is unlocked and stamps the leaving moment";
        const std::string back = StampPlus(save, 2);
        if (clockSetBack) {
            play(save, open, 4, "2026-02-28 12:00:00");
            EXPECT_EQ(engine::SqlitePreferenceStore(save / "preferences.sqlite").GetString("OfflineIncome"), leftAt)
                << "the stamp never moves backwards";
        }
        paid[clockSetBack] = play(save, claim, 14, back) - left;
        EXPECT_GT(paid[clockSetBack], 0) << "the dialog opened and its claim paid";
    }
    EXPECT_EQ(paid[true], paid[false]) << "the day set back counted as time away";
}

}  // namespace
