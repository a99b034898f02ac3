// The shipped executable started on saves whose values read well but are absurd: amounts beyond what the
// wallet or a pile can hold, build levels outside their table, counters at the largest int, a claim
// before 1970. Each is brought within its bound, logged once, and its text kept aside; the run plays on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Root of the source tree, set at build time, so the input script is found whatever directory the
// tests are started from.
const fs::path kSource = RESTAURANT_SOURCE_DIR;

// Reads the whole file byte for byte. A file that can't be opened gives an empty string, because
// the stream iterator is at its end at once.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How one run ended. exitCode stays -1 when a signal ended the process, so a crash can't pass for
// a clean exit of 0.
struct Outcome {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;
};

// Forks, runs the game in the child and polls for its end in the parent. The folder of outputFile
// must exist already, since the child only creates the file itself.
Outcome RunGame(const std::vector<std::string>& args, const fs::path& outputFile, double timeoutSeconds) {
    const pid_t child = fork();
    if (child == 0) {
        // execv wants the program's own path first and a null pointer last. The pointers borrow
        // the strings in args, which live on in the child's copy of memory until execv replaces
        // it.
        std::vector<char*> argv{const_cast<char*>(RESTAURANT_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (FILE* out = std::fopen(outputFile.c_str(), "w")) {
            // Standard output and error share one file, so a message is counted whichever stream
            // it was written to.
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        execv(RESTAURANT_EXE, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and the parent sees exit code 127.
        _exit(127);
    }
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running, so the loop can watch the
    // clock between polls.
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > timeoutSeconds) {
            outcome.timedOut = true;
            kill(child, SIGKILL);
            // The second wait blocks until the killed child is reaped, which leaves no zombie
            // behind for the following cases.
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.output = ReadText(outputFile);
    return outcome;
}

// Counts matches that don't overlap: "aa" in "aaaa" is found at 0 and 2, giving 2. The part must
// not be empty, or the search would never move forward.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Reads a build's level from its saved JSON. Empty text gives -1, which fails the checks for level
// 1 or more; text that is not JSON or has no CurLevel throws.
int BuildLevel(engine::SqlitePreferenceStore& store, int buildId) {
    const std::string text = store.GetString("NULLBuildDataKey" + std::to_string(buildId));
    return text.empty() ? -1 : nlohmann::json::parse(text).at("CurLevel").get<int>();
}

// Every case goes through the same steps: seed a new save, run the game on it with the same script
// and seed, then reopen the save and compare it with the report.
TEST(SavedValues, AbsurdValuesAreBoundedLoggedOnceAndKeptAsideAndThePlayGoesOn) {
    const fs::path folder = fs::temp_directory_path() / ("restaurant-saved-values-" + std::to_string(getpid()));
    const fs::path save = folder / "save";
    const std::string script = (kSource / "tests/data/inputs/build-counter.txt").string();
    // 2147483647, the top of the 32-bit range: adding just one more second or sample would
    // overflow it.
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    using Store = engine::SqlitePreferenceStore;
    // One absurd save. seed writes it before the game starts, and check looks at the store and the
    // report after the game has ended. A null message or aside skips that part of the checks.
    struct Case {
        const char* name;
        std::function<void(Store&)> seed;
        const char* message;  // logged once
        const char* aside;    // the key whose text is kept aside, or null
        std::function<void(Store&, const nlohmann::json& report)> check;
    } cases[] = {
        {"cash of 1e308", [](Store& s) { s.SetString("CASH_KEY", "1e308"); }, "CASH_KEY holds \"1e308\"", "CASH_KEY",
         [](Store& s, const nlohmann::json& r) {
             // 1e308 is still a finite double, so it parses as a number and only a bound on the
             // amount can stop it. The limit of 1000 leaves room for what the script's play brings
             // in.
             EXPECT_LE(r["wallet"]["cash"].get<double>(), 1000.0);
             EXPECT_GE(BuildLevel(s, 1131), 1) << "the script's cash builds the counter";
         }},
        {"cash of -1e308", [](Store& s) { s.SetString("CASH_KEY", "-1e308"); }, "CASH_KEY holds \"-1e308\"", "CASH_KEY",
         [](Store& s, const nlohmann::json&) { EXPECT_GE(BuildLevel(s, 1131), 1) << "a debt beyond any cash froze the wallet"; }},
        {"a cash pile of 1e308", [](Store& s) { s.SetString("MoneyStock1131", "1e308"); }, "MoneyStock1131 holds \"1e308\"",
         "MoneyStock1131",
         [](Store&, const nlohmann::json& r) { EXPECT_LE(r["wallet"]["cash"].get<double>(), 1000.0) << "the pile was paid out"; }},
        {"the counter at build level -5",
         [](Store& s) { s.SetString("NULLBuildDataKey1131", R"({"CurLevel": -5, "cost": 0})"); }, "saved at build level -5",
         "NULLBuildDataKey1131",
         [](Store& s, const nlohmann::json& r) {
             // Exactly 1 is expected: -5 must neither survive nor hold the counter back from its
             // first build.
             EXPECT_EQ(BuildLevel(s, 1131), 1) << "the counter could not be built";
             EXPECT_GT(r["customersServed"].get<int>(), 0);
         }},
        {"play seconds at the largest int", [largest](Store& s) { s.SetInt("AppOpenTimeSecond", largest); },
         "AppOpenTimeSecond holds 2147483647", "AppOpenTimeSecond",
         [](Store& s, const nlohmann::json&) {
             // The run lasts 25 seconds, so a sound count stays under 60. The largest int left as
             // it was fails the upper bound, and one that wrapped to a negative fails the lower.
             EXPECT_GE(s.GetInt("AppOpenTimeSecond"), 0);
             EXPECT_LT(s.GetInt("AppOpenTimeSecond"), 60);
         }},
        {"frame-rate samples at the largest int",
         [largest](Store& s) {
             // The float is 60 times the count, about 1.29e11, so the pair still describes an
             // average of 60 and only the count is at its limit.
             s.SetFloat("AverageFrameRate", 60.0f * static_cast<float>(largest));
             s.SetInt("AverageFrameRate_Count", largest);
         },
         nullptr, nullptr, [](Store& s, const nlohmann::json&) { EXPECT_GT(s.GetInt("AverageFrameRate_Count"), 0) << "the count wrapped"; }},
        {"an offline claim before 1970",
         [](Store& s) {
             // -86400 seconds is one day before the start of 1970. The record is otherwise
             // well-formed JSON.
             s.SetString("defaultRestaurant_Data", R"([{"restaurantType": 2, "isUnlock": false, "lastGetRewardTime": -86400}])");
         },
         "before 1970", "defaultRestaurant_Data",
         [](Store& s, const nlohmann::json&) {
             const auto records = nlohmann::json::parse(s.GetString("defaultRestaurant_Data"));
             for (const auto& record : records) EXPECT_GE(record.at("lastGetRewardTime").get<long long>(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so no value, report or output of the case before can leak into
        // this one.
        fs::remove_all(folder);
        fs::create_directories(save);
        std::string seeded;
        {
            // The block ends this store's life before the game opens the same file.
            Store store(save / "preferences.sqlite");
            c.seed(store);
            // Remembers the seeded text for the later comparison. A key seeded as an int offers
            // its decimal form as the fallback, so AppOpenTimeSecond is compared as "2147483647".
            if (c.aside) seeded = store.HasKey(c.aside) ? store.GetString(c.aside, std::to_string(store.GetInt(c.aside))) : "";
        }
        const fs::path report = folder / "r.json";
        const Outcome o = RunGame({"--headless", "--seconds", "25", "--save-dir", save.string(), "--seed", "1", "--input", script,
                                   "--report", report.string()},
                                  folder / "out.txt", 60);
        // Stops here on a timeout, because a killed run may have left no complete report to parse
        // below.
        ASSERT_FALSE(o.timedOut);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        if (c.message) {
            EXPECT_EQ(Occurrences(o.output, c.message), 1u) << o.output;
        }
        // Opened again only after the process has ended, so the checks see what the game itself
        // saved.
        Store store(save / "preferences.sqlite");
        if (c.aside) {
            EXPECT_EQ(store.GetString(std::string(c.aside) + "_Unreadable"), seeded) << "the absurd text is kept aside";
        }
        c.check(store, nlohmann::json::parse(ReadText(report)));
    }
    fs::remove_all(folder);
}

}  // namespace
