// The SQLite store's own promises: when writes reach the file, and what happens when the file is bad.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A second, independent connection to the file, as another process would have.
class RawConnection {
public:
    explicit RawConnection(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~RawConnection() { sqlite3_close(db_); }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3_int64 QueryInt(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(log); }
    void TearDown() override { Log::RemoveSink(log); }

    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(path); }

    test::TempFolder folder;
    fs::path path = folder / "save" / "nested" / "preferences.sqlite";
    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
};

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileOnlyAtTheFrameCommit) {
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("GameLevel", 3);
    store->SetString("Version", "1.0");
    store->SetFloat("volume", 0.5f);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_FALSE(Open()->HasKey("GameLevel"));
    EXPECT_EQ(RawConnection(path).QueryInt("SELECT count(*) FROM preferences"), 0);

    store->CommitFrame();
    EXPECT_FALSE(store->HasPendingChanges());
    auto other = Open();
    EXPECT_EQ(other->GetInt("GameLevel"), 3);
    EXPECT_EQ(other->GetString("Version"), "1.0");
    EXPECT_EQ(other->GetFloat("volume"), 0.5f);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferenceStoreTest, FramesWithoutChangesWriteNothing) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetString("s", "x");
    store->CommitFrame();
    RawConnection reader(path);
    // data_version moves whenever another connection commits to the file.
    const auto before = reader.QueryInt("PRAGMA data_version");

    store->CommitFrame();
    store->SetInt("a", 1);
    store->SetString("s", "x");
    EXPECT_FALSE(store->DeleteKeyIfPresent("absent"));
    store->CommitFrame();
    store->Save();
    EXPECT_EQ(reader.QueryInt("PRAGMA data_version"), before);

    store->SetInt("a", 2);
    store->CommitFrame();
    EXPECT_NE(reader.QueryInt("PRAGMA data_version"), before);
}

TEST_F(SqlitePreferenceStoreTest, SaveReachesTheMainFileWithoutWaitingForTheFrame) {
    auto store = Open();
    store->SetInt("GameLevel", 4);
    store->Save();
    // Only the main file, as if the journal were lost with a power cut after the save.
    const fs::path copy = folder / "copy.sqlite";
    fs::copy_file(path, copy);
    EXPECT_EQ(SqlitePreferenceStore(copy).GetInt("GameLevel"), 4);
}

TEST_F(SqlitePreferenceStoreTest, ClosingCommitsWhatIsPending) {
    Open()->SetString("Version", "1.0");
    EXPECT_EQ(Open()->GetString("Version"), "1.0");
}

TEST_F(SqlitePreferenceStoreTest, FailedCommitKeepsItsChangesAndRetries) {
    auto store = std::make_unique<SqlitePreferenceStore>(path, SqlitePreferenceStore::Options{std::chrono::milliseconds(5)});
    store->SetInt("a", 1);
    store->CommitFrame();

    RawConnection other(path);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    store->CommitFrame();
    store->CommitFrame();
    EXPECT_EQ(store->LastError().status, PreferenceStatus::WriteFailed);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(log->Count(LogLevel::Error), 1u) << "one line per run of failures, not one per frame";
    EXPECT_TRUE(log->Contains(path.string()));

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    store->CommitFrame();
    EXPECT_FALSE(store->HasPendingChanges());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("a"), 2);
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

// [SECTION] the writer thread

SqlitePreferenceStore::Options OnOwnThread(std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(1000)) {
    return {.busyTimeout = busyTimeout, .writeOnOwnThread = true};
}

TEST_F(SqlitePreferenceStoreTest, TheWriterThreadWritesFramesInOrderAndSaveWaitsForThem) {
    auto store = std::make_unique<SqlitePreferenceStore>(path, OnOwnThread());
    for (int frame = 1; frame <= 60; ++frame) {
        store->SetInt("count", frame);
        if (frame == 20) store->SetString("gone", "soon");
        if (frame == 21) store->DeleteKey("gone");
        if (frame == 40) store->DeleteAll();
        if (frame >= 40) store->SetInt("after", frame);
        store->CommitFrame();
    }
    store->Save();
    EXPECT_FALSE(store->HasPendingChanges());
    RawConnection reader(path);
    EXPECT_EQ(reader.QueryInt("SELECT value FROM preferences WHERE key = 'count'"), 60);
    EXPECT_EQ(reader.QueryInt("SELECT value FROM preferences WHERE key = 'after'"), 60);
    EXPECT_EQ(reader.QueryInt("SELECT count(*) FROM preferences"), 2);

    store->SetInt("last", 1);
    store->CommitFrame();
    store.reset();  // closing waits for what was handed over
    EXPECT_EQ(Open()->GetInt("last"), 1);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferenceStoreTest, TheWriterThreadReportsAFailureOnceAndRetriesUntilItLands) {
    auto store = std::make_unique<SqlitePreferenceStore>(path, OnOwnThread(std::chrono::milliseconds(5)));
    store->SetInt("a", 1);
    store->Save();

    RawConnection other(path);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    store->Save();  // waits for the failed write, so the failure is known here
    EXPECT_EQ(store->LastError().status, PreferenceStatus::WriteFailed);
    EXPECT_TRUE(store->HasPendingChanges());
    for (int frame = 0; frame < 5; ++frame) store->CommitFrame();
    store->Save();
    EXPECT_EQ(log->Count(LogLevel::Error), 1u) << "one line per run of failures, not one per frame";

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // No new change: the held ones go out with the frames that follow.
    for (int frame = 0; frame < 2000 && store->HasPendingChanges(); ++frame) {
        store->CommitFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(RawConnection(path).QueryInt("SELECT value FROM preferences WHERE key = 'b'"), 2);
}

TEST(PreferenceBatch, ALaterBatchOverridesAndALaterClearDropsWhatCameBefore) {
    using internal::PreferenceBatch;
    struct Case {
        const char* name;
        PreferenceBatch older, newer;
        bool clear;
        std::map<std::string, std::optional<internal::PreferenceValue>, std::less<>> expected;
    };
    const std::vector<Case> cases = {
        {"set over set", {false, {{"a", 1}, {"b", 1}}}, {false, {{"a", 2}}}, false, {{"a", 2}, {"b", 1}}},
        {"delete over set", {false, {{"a", 1}}}, {false, {{"a", std::nullopt}}}, false, {{"a", std::nullopt}}},
        {"set over delete", {false, {{"a", std::nullopt}}}, {false, {{"a", 3}}}, false, {{"a", 3}}},
        {"clear drops the older", {false, {{"a", 1}}}, {true, {{"b", 2}}}, true, {{"b", 2}}},
        {"an older clear stays", {true, {{"a", 1}}}, {false, {{"b", 2}}}, true, {{"a", 1}, {"b", 2}}},
    };
    for (Case c : cases) {
        c.older.MergeNewer(std::move(c.newer));
        EXPECT_EQ(c.older.clear, c.clear) << c.name;
        EXPECT_EQ(c.older.changes, c.expected) << c.name;
    }
}

struct CorruptionCase {
    const char* name;
    void (*damage)(const fs::path& path);
};

const CorruptionCase kCorruptions[] = {
    {"not a database", [](const fs::path& path) { WriteBytes(path, std::string(3000, 'x')); }},
    {"damaged table page",
     [](const fs::path& path) {
         {
             SqlitePreferenceStore store(path);
             for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
         }
         ASSERT_GT(fs::file_size(path), 3u * 4096u);
         WriteBytes(path, std::string(4096, '\xff'), 4096);
     }},
};

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const auto& c : kCorruptions) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path());
        fs::create_directories(path.parent_path());
        c.damage(path);
        const std::string damaged = ReadBytes(path);
        log->Clear();

        auto store = Open();
        EXPECT_EQ(store->LastError().status, PreferenceStatus::MovedAsideCorruptFile);
        EXPECT_EQ(log->Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log->Contains(path.string())) << "the error names the file";
        EXPECT_FALSE(store->HasKey("key0"));
        fs::path aside = path;
        aside += ".corrupt";
        EXPECT_EQ(store->MovedAsidePath(), aside);
        EXPECT_EQ(ReadBytes(aside), damaged) << "nothing of the bad file is lost";

        store->SetInt("GameLevel", 2);
        store.reset();
        auto reopened = Open();
        EXPECT_EQ(reopened->LastError().status, PreferenceStatus::Ok);
        EXPECT_EQ(reopened->GetInt("GameLevel"), 2);
        reopened.reset();

        // A second bad file does not overwrite the first one kept aside.
        WriteBytes(path, std::string(3000, 'y'));
        EXPECT_EQ(Open()->MovedAsidePath().filename().string(), "preferences.sqlite.corrupt-2");
        EXPECT_EQ(ReadBytes(aside), damaged);
    }
}

TEST_F(SqlitePreferenceStoreTest, WithoutAUsableFolderTheStoreKeepsWorkingInMemory) {
    WriteBytes(folder / "blocker", "a file where a folder should be");
    SqlitePreferenceStore store(folder / "blocker" / "preferences.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.LastError().status, PreferenceStatus::OpenFailed);
    EXPECT_TRUE(log->Contains((folder / "blocker").string()));
    store.SetInt("a", 5);
    store.CommitFrame();
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_FALSE(store.HasPendingChanges());
}

}  // namespace
}  // namespace engine
