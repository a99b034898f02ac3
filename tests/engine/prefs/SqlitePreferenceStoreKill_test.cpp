// A writer process is killed without warning at random moments. Each time, the file must hold one whole
// frame, and no frame older than the last one the writer saw committed; with the store's writer thread,
// no frame handed over longer ago than the thread's look interval and its write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include <thread>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/internal/PreferenceWriter.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

constexpr int kIntKeys = 6;
constexpr std::int32_t kMaxFramesPerRun = 200000;  // stops an orphaned writer

std::string IntKey(int k) { return "k" + std::to_string(k); }

// Runs in the child: never returns, never unwinds into the test framework.
[[noreturn]] void RunWriter(const std::filesystem::path& path, int reportFd) {
    SqlitePreferenceStore store(path);
    if (store.LastError().status != PreferenceStatus::Ok) _exit(2);
    std::int32_t frame = store.GetInt("frame", 0);
    for (std::int32_t run = 0; run < kMaxFramesPerRun; ++run) {
        ++frame;
        // Some frames start by erasing everything, as the start-up version check does.
        if (frame % 7 == 0) store.DeleteAll();
        store.SetInt("frame", frame);
        for (int k = 0; k < kIntKeys; ++k) store.SetInt(IntKey(k), frame);
        store.SetFloat("float", static_cast<float>(frame));
        store.SetString("帧", std::to_string(frame));
        store.CommitFrame();
        if (store.LastError().status != PreferenceStatus::Ok) _exit(3);
        // Four bytes are below PIPE_BUF, so the parent never reads half a number.
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(4);
    }
    _exit(0);
}

TEST(SqlitePreferenceStoreKillTest, KilledWriterLeavesExactlyTheLastCommittedFrame) {
    test::TempFolder folder;
    const auto path = folder / "preferences.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    std::int32_t lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);

        // The first round may kill the writer while it is still creating the file.
        const int framesBeforeKill = round == 0 ? 0 : std::uniform_int_distribution<int>(1, 40)(random);
        for (int seen = 0; seen < framesBeforeKill; ++seen) {
            std::int32_t frame = 0;
            if (read(fds[0], &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) break;
            lastReported = frame;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);
        for (std::int32_t frame = 0; read(fds[0], &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);)
            lastReported = frame;
        close(fds[0]);

        SqlitePreferenceStore store(path);
        ASSERT_EQ(store.LastError().status, PreferenceStatus::Ok) << store.LastError().message;
        if (!store.HasKey("frame")) {
            EXPECT_EQ(lastReported, 0) << "a committed frame was lost";
            EXPECT_FALSE(store.HasKey(IntKey(0)));
            EXPECT_FALSE(store.HasKey("帧"));
            continue;
        }
        const std::int32_t frame = store.GetInt("frame", -1);
        for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(store.GetInt(IntKey(k), -1), frame) << IntKey(k);
        EXPECT_EQ(store.GetFloat("float", -1.0f), static_cast<float>(frame));
        EXPECT_EQ(store.GetString("帧"), std::to_string(frame));
        EXPECT_GE(frame, lastReported) << "a committed frame was lost";
        // The writer may be killed between its commit and its report, never further ahead.
        EXPECT_LE(frame, lastReported + 1);
        lastReported = frame;
    }
    EXPECT_GT(lastReported, 0);
}

// [SECTION] the writer thread

// What the game's store may lose to a kill: what was handed over within the thread's look interval,
// plus the write under way. The slack is for a write that runs a checkpoint's syncs on a busy disk
// and for a loaded machine's scheduling; a writer that held frames until a save would lose seconds.
constexpr std::chrono::milliseconds kLossBound = internal::PreferenceWriter::kLookInterval + std::chrono::milliseconds(90);

struct HandOver {
    std::int32_t frame;
    std::int64_t at;  // steady clock, nanoseconds: the same clock in both processes
};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A frame about every millisecond, each reported with the moment its commit was handed over.
[[noreturn]] void RunGameLikeWriter(const std::filesystem::path& path, int reportFd) {
    SqlitePreferenceStore store(path, SqlitePreferenceStore::Options{.writeOnOwnThread = true});
    if (store.LastError().status != PreferenceStatus::Ok) _exit(2);
    std::int32_t frame = store.GetInt("frame", 0);
    for (std::int32_t run = 0; run < kMaxFramesPerRun; ++run) {
        ++frame;
        store.SetInt("frame", frame);
        for (int k = 0; k < kIntKeys; ++k) store.SetInt(IntKey(k), frame);
        store.SetString("帧", std::to_string(frame));
        store.CommitFrame();
        const HandOver report{frame, Now()};
        // Sixteen bytes are below PIPE_BUF: a report is read whole or not at all.
        if (write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _exit(0);
}

TEST(SqlitePreferenceStoreKillTest, KilledWithItsWriterThreadTheFileLosesOnlyTheLastMomentsAndNeverHalfAFrame) {
    test::TempFolder folder;
    const auto path = folder / "preferences.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunGameLikeWriter(path, fds[1]);
        }
        close(fds[1]);
        std::vector<HandOver> handed;
        const int framesBeforeKill = std::uniform_int_distribution<int>(30, 400)(random);
        for (HandOver r{}; static_cast<int>(handed.size()) < framesBeforeKill && read(fds[0], &r, sizeof r) == sizeof r;)
            handed.push_back(r);
        const std::int64_t killedAt = Now();
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);
        for (HandOver r{}; read(fds[0], &r, sizeof r) == sizeof r;) handed.push_back(r);
        close(fds[0]);
        ASSERT_FALSE(handed.empty());

        SqlitePreferenceStore store(path);
        ASSERT_EQ(store.LastError().status, PreferenceStatus::Ok) << store.LastError().message;
        const std::int32_t frame = store.GetInt("frame", 0);
        for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(store.GetInt(IntKey(k), -1), frame) << "half a frame: " << IntKey(k);
        EXPECT_EQ(store.GetString("帧"), std::to_string(frame));
        std::int32_t mustHave = 0;
        for (const HandOver& r : handed)
            if (killedAt - r.at > std::chrono::nanoseconds(kLossBound).count()) mustHave = r.frame;
        EXPECT_GE(frame, mustHave) << "frames handed over more than " << kLossBound.count() << " ms before the kill were lost";
        EXPECT_LE(frame, handed.back().frame);
    }
}

}  // namespace
}  // namespace engine
