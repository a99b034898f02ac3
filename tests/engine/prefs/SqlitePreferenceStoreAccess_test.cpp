// A save the process may not write, or not read, is the player's progress all the same: it is shown
// read-only or left untouched, never taken for corruption. A journal of another database is set aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs check in a child process without root's right to ignore permissions, and returns its exit
// code (0: every expectation held; otherwise the child printed why).
int RunUnprivileged(const std::function<bool()>& check) {
    // The child works on its own copy of memory, so apart from printed text, its exit code and
    // what it did to files are all that comes back from check.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once root's user id is given up, the process may no longer change
        // its group. Code 99 marks a failed switch, distinct from 1 for a failed check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        // _exit skips the exit handlers and static destructors copied from the parent, which are
        // the parent's to run.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Prints instead of using the EXPECT macros, whose failures would be recorded in the child's
// memory and be lost to the parent's report.
bool Expect(bool ok, const char* what) {
    if (!ok) fprintf(stderr, "unprivileged check failed: %s\n", what);
    return ok;
}

class SqlitePreferenceStoreAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opens the temporary folder to other users, since the child may run as one.
        fs::permissions(folder.Path(), fs::perms::all);
        fs::create_directories(saveDir);
        // Destroyed at the end of SetUp, so the save is closed before a test changes permissions
        // or opens it again.
        SqlitePreferenceStore store(path);
        store.SetInt("GameLevel", 3);
        store.SetString("CASH_KEY", "120");
    }
    // Gives the owner full access again even when a test stopped while the folder was read-only,
    // so its contents can be removed.
    void TearDown() override { fs::permissions(saveDir, fs::perms::owner_all); }

    test::TempFolder folder;
    fs::path saveDir = folder / "save";
    fs::path path = saveDir / "preferences.sqlite";
};

TEST_F(SqlitePreferenceStoreAccessTest, SaveThatMayNotBeWrittenIsShownReadOnlyAndNeverMoved) {
    struct Case {
        const char* name;
        fs::perms folderPerms, filePerms;
    } cases[] = {
        {"read-only folder", fs::perms(0555), fs::perms(0644)},
        {"read-only file", fs::perms(0777), fs::perms(0444)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(path, c.filePerms);
        fs::permissions(saveDir, c.folderPerms);
        const int code = RunUnprivileged([&] {
            SqlitePreferenceStore store(path);
            bool ok = Expect(store.LastError().status == PreferenceStatus::ReadOnly, store.LastError().message.c_str());
            ok &= Expect(store.LastError().message.find("progress will not be saved") != std::string::npos,
                         "the message says progress is not saved");
            ok &= Expect(store.IsReadOnly() && store.GetInt("GameLevel") == 3 && store.GetString("CASH_KEY") == "120",
                         "the save is shown");
            // The change stays in memory: the child reads back 4, while the parent, reopening the
            // file with its permissions restored, still finds 3.
            store.SetInt("GameLevel", 4);
            store.CommitFrame();
            store.Save();
            ok &= Expect(store.GetInt("GameLevel") == 4, "play goes on in memory");
            return ok;
        });
        EXPECT_EQ(code, 0);
        fs::permissions(saveDir, fs::perms::all);
        fs::permissions(path, fs::perms(0644));
        EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
        SqlitePreferenceStore reopened(path);
        EXPECT_EQ(reopened.LastError().status, PreferenceStatus::Ok);
        EXPECT_EQ(reopened.GetInt("GameLevel"), 3) << "nothing was written through the read-only save";
    }
}

TEST_F(SqlitePreferenceStoreAccessTest, SaveThatMayNotBeReadIsLeftUntouched) {
    // Mode 0600 shuts out users other than the owner. A save that cannot be opened for that reason
    // must be told apart from a damaged one, so no .corrupt file may appear.
    fs::permissions(path, fs::perms(0600));
    const int code = RunUnprivileged([&] {
        SqlitePreferenceStore store(path);
        bool ok = Expect(store.LastError().status == PreferenceStatus::Unreadable, "status is Unreadable");
        ok &= Expect(store.LastError().message.find(path.string()) != std::string::npos, "the message names the file");
        ok &= Expect(!store.HasKey("GameLevel"), "nothing is read");
        store.SetInt("GameLevel", 1);
        store.Save();
        return ok;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("GameLevel"), 3);
}

// A file that cannot be opened gives an empty string, which the test below catches before using
// the journal.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SqlitePreferenceStoreAccessTest, JournalOfAnotherDatabaseIsKeptAsideAndTheSaveOpens) {
    // Another database's journal, caught while its writer still ran.
    const fs::path otherPath = folder / "other.sqlite";
    std::string otherJournal;
    {
        SqlitePreferenceStore other(otherPath);
        for (int i = 0; i < 300; ++i) other.SetString("other" + std::to_string(i), std::string(200, 'o'));
        other.CommitFrame();
        // Read while other is still open, because SQLite folds the journal into the database and
        // deletes it when the last connection closes.
        otherJournal = ReadBytes(otherPath.string() + "-wal");
    }
    ASSERT_FALSE(otherJournal.empty());
    // The temporary stream closes at the end of this statement, so the foreign journal is complete
    // on disk before the store opens.
    std::ofstream(path.string() + "-wal", std::ios::binary) << otherJournal;

    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.LastError().status, PreferenceStatus::MovedAsideStaleJournal) << store.LastError().message;
    EXPECT_EQ(store.GetInt("GameLevel"), 3);
    EXPECT_FALSE(store.HasKey("other0"));
    EXPECT_EQ(store.MovedAsideJournalPath(), fs::path(path.string() + "-wal.stale"));
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print the whole binary journal.
    EXPECT_TRUE(ReadBytes(store.MovedAsideJournalPath()) == otherJournal) << "the journal is kept whole";
    EXPECT_TRUE(store.MovedAsidePath().empty()) << "the save itself is not moved";
}

}  // namespace
}  // namespace engine
