// The SQLite store's own promises: when writes reach the file, and what happens when the file is bad.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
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
    // sqlite3_open creates a missing file but not a missing folder, so the tests let a store make
    // "save/nested" first.
    explicit RawConnection(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~RawConnection() { sqlite3_close(db_); }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // The query must yield a row, and the first column of the first row is the result. Finalizing
    // ends the read, so the connection keeps no old snapshot or read lock between calls.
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

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites from offset on and leaves the rest of an existing file as it was: 4096 bytes at
// offset 4096 replace the second 4096-byte block and nothing else.
void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    // in | out fails on a missing file, so a second open with out alone creates it.
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The sink is registered for the length of one test, so the counts of logged errors start at zero.
// Every store from Open() has its own connection, so a second one sees just what has reached the
// file.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(log); }
    void TearDown() override { Log::RemoveSink(log); }

    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(path); }

    test::TempFolder folder;
    // The two folders do not exist when a test starts; the store has to create them.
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
    // The second store is a temporary: it has closed again before the raw count below runs.
    EXPECT_FALSE(Open()->HasKey("GameLevel"));
    // The query itself succeeds, so opening the store has already created the table, still without
    // rows.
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
    // data_version can be compared only with earlier values from the same connection, so this one
    // reader serves the whole test.
    RawConnection reader(path);
    // data_version moves whenever another connection commits to the file.
    const auto before = reader.QueryInt("PRAGMA data_version");

    // Four ways to change nothing: an empty frame, equal values set again, a delete of an absent
    // key, and a save with nothing held.
    store->CommitFrame();
    store->SetInt("a", 1);
    store->SetString("s", "x");
    EXPECT_FALSE(store->DeleteKeyIfPresent("absent"));
    store->CommitFrame();
    store->Save();
    EXPECT_EQ(reader.QueryInt("PRAGMA data_version"), before);

    // The counter-check: a real change does move data_version, so the equality above was not a
    // blind reader.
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
    // The store is still open here, so the value cannot have come from the checkpoint SQLite runs
    // when the last connection closes.
    fs::copy_file(path, copy);
    EXPECT_EQ(SqlitePreferenceStore(copy).GetInt("GameLevel"), 4);
}

TEST_F(SqlitePreferenceStoreTest, ClosingCommitsWhatIsPending) {
    // The temporary store is destroyed at the end of this statement, so its destructor has to
    // commit without any CommitFrame or Save.
    Open()->SetString("Version", "1.0");
    EXPECT_EQ(Open()->GetString("Version"), "1.0");
}

TEST_F(SqlitePreferenceStoreTest, FailedCommitKeepsItsChangesAndRetries) {
    // The 5 ms busy timeout makes a commit against a locked file fail quickly instead of stalling
    // the test.
    auto store = std::make_unique<SqlitePreferenceStore>(path, SqlitePreferenceStore::Options{std::chrono::milliseconds(5)});
    store->SetInt("a", 1);
    store->CommitFrame();

    RawConnection other(path);
    // BEGIN IMMEDIATE takes SQLite's single write lock at once, without changing anything. Until
    // the ROLLBACK, the store's commits run into a busy file.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    store->CommitFrame();
    // The second commit fails the same way, which is what the single log line below is measured
    // against.
    store->CommitFrame();
    EXPECT_EQ(store->LastError().status, PreferenceStatus::WriteFailed);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(log->Count(LogLevel::Error), 1u) << "one line per run of failures, not one per frame";
    EXPECT_TRUE(log->Contains(path.string()));

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // Nothing was set since the failure, so this commit can write a = 2 and b = 2 only if the
    // store kept them.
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
    // The frames are made so that a wrong order shows. "gone" is set in frame 20 and deleted in
    // 21; frame 40 erases everything, including its own count, then sets "after"; frame 41 sets
    // "count" again. Written in order, this leaves two rows, both 60.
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

    // No Save this time: the frame may still be waiting for the thread when the store is
    // destroyed.
    store->SetInt("last", 1);
    store->CommitFrame();
    store.reset();  // closing waits for what was handed over
    EXPECT_EQ(Open()->GetInt("last"), 1);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferenceStoreTest, TheWriterThreadReportsAFailureOnceAndRetriesUntilItLands) {
    auto store = std::make_unique<SqlitePreferenceStore>(path, OnOwnThread(std::chrono::milliseconds(5)));
    store->SetInt("a", 1);
    // Puts a = 1 in the file before the lock is taken, so the first write is not part of the
    // failure.
    store->Save();

    RawConnection other(path);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("a", 2);
    store->SetInt("b", 2);
    store->Save();  // waits for the failed write, so the failure is known here
    EXPECT_EQ(store->LastError().status, PreferenceStatus::WriteFailed);
    EXPECT_TRUE(store->HasPendingChanges());
    // Five more frames and a save meet the same lock; the count must stay at 1 through all of
    // them.
    for (int frame = 0; frame < 5; ++frame) store->CommitFrame();
    store->Save();
    EXPECT_EQ(log->Count(LogLevel::Error), 1u) << "one line per run of failures, not one per frame";

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // No new change: the held ones go out with the frames that follow.
    for (int frame = 0; frame < 2000 && store->HasPendingChanges(); ++frame) {
        // The thread writes in its own time, so the test polls. The limit of 2000 frames, one
        // millisecond or more apart, ends the loop with a failed check instead of a hang.
        store->CommitFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(RawConnection(path).QueryInt("SELECT value FROM preferences WHERE key = 'b'"), 2);
}

// The default file system of SQLite with its syncs watched: it counts the journal's syncs and can hold
// the main file's sync (only a checkpoint syncs it in WAL mode) until released.
class SyncWatch {
public:
    // Registers a copy of the default VFS as the new default, so stores that name no VFS go
    // through it. A connection picks its VFS when it opens, so a SyncWatch must be created before
    // the store it watches and destroyed after it.
    SyncWatch() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "sync-watch";
        // SQLite allocates szOsFile bytes for each file it opens: room for a File, followed
        // directly by the real VFS's own file object.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncWatch() {
        // Frees a thread still held in Sync before the VFS goes away; the old default is then put
        // back for later tests.
        Release();
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }

    void HoldMainFileSyncs() { hold_ = true; }
    void Release() {
        {
            // The flag changes under the mutex so that a waiter cannot test it, miss the
            // notification and then sleep on. A second Release does no harm, and the destructor
            // relies on that.
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        released_.notify_all();
    }
    int JournalSyncs() const { return journalSyncs_; }
    // Starts a new observation: syncs made while the store was opened or the first frame written
    // no longer count in SyncedOn.
    void ForgetThreads() {
        std::lock_guard lock(mutex_);
        syncThreads_.clear();
    }
    // Covers syncs of all files opened through this VFS, not just the journal and the main file.
    bool SyncedOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        return std::find(syncThreads_.begin(), syncThreads_.end(), thread) != syncThreads_.end();
    }

private:
    struct File {
        sqlite3_file base;  // first: SQLite sees a File as a sqlite3_file
        SyncWatch* watch;
        bool journal;
        bool main;
        // this + 1 is the first byte after the File, where the extra szOsFile bytes hold the real
        // file object.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    // Opens the real file in the space behind the File, then hands SQLite the forwarding method
    // table. The flags tell the kinds apart; a file that is neither journal nor main database is
    // passed through, with its syncing thread noted.
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* out, int flags, int* outFlags) {
        auto* watch = static_cast<SyncWatch*>(vfs->pAppData);
        File* file = Of(out);
        file->watch = watch;
        file->journal = (flags & SQLITE_OPEN_WAL) != 0;
        file->main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        // The real open gets its own VFS, not the copy, whose pAppData now points to the
        // SyncWatch.
        const int rc = watch->base_->xOpen(watch->base_, name, file->Real(), flags, outFlags);
        if (rc != SQLITE_OK || !file->Real()->pMethods) {
            // A null pMethods tells SQLite that there is no open file here and that xClose must
            // not be called.
            out->pMethods = nullptr;
            return rc;
        }
        // One method table for every file (SQLite's own has one for all of them), made at the first open.
        {
            // The game's thread and the writer thread may both open files, so filling the shared
            // table is guarded.
            std::lock_guard lock(watch->mutex_);
            if (!watch->methods_.xSync) {
                // The copy keeps the real iVersion, which tells SQLite which of the later methods,
                // such as xShmMap and xFetch, it may call.
                watch->methods_ = *file->Real()->pMethods;
                Forward(watch->methods_);
            }
        }
        out->pMethods = &watch->methods_;
        return rc;
    }

    // Every other method goes to the real file.
    static void Forward(sqlite3_io_methods& m) {
        // SQLite passes the wrapper's pointer, so each lambda must hand on Real(); given the File
        // itself, the real method would read the wrong memory. The lambdas capture nothing, which
        // lets them convert to plain function pointers.
        m.xClose = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xClose(Of(f)->Real()); };
        m.xSync = &Sync;
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), b, n, o); };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), n); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), n); };
        m.xLock = [](sqlite3_file* f, int l) { return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), r); };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) { return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, a); };
        m.xSectorSize = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real()); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real()); };
        // WAL mode reaches its shared index through the four xShm methods, so a store could not
        // use its journal without them.
        m.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) {
            return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), i, s, e, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), o, n, fl); };
        m.xShmBarrier = [](sqlite3_file* f) { Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real()); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), o, n, p); };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), o, p); };
    }

    // Notes the thread, counts a journal sync, holds a main file sync if asked, and then lets the
    // real sync run.
    static int Sync(sqlite3_file* f, int flags) {
        File* file = Of(f);
        SyncWatch& watch = *file->watch;
        {
            std::unique_lock lock(watch.mutex_);
            watch.syncThreads_.push_back(std::this_thread::get_id());
            if (file->journal) ++watch.journalSyncs_;
            // Waiting gives up the mutex, so journal syncs on other threads go on while the main
            // file is held.
            if (file->main) watch.released_.wait(lock, [&] { return !watch.hold_; });
        }
        // Runs outside the lock, so a slow disk does not block other threads that sync or ask for
        // results.
        return file->Real()->pMethods->xSync(file->Real(), flags);
    }

    sqlite3_vfs* base_ = nullptr;
    // SQLite keeps the address of this struct while it is registered, so the object must stay
    // where it is.
    sqlite3_vfs vfs_{};
    // Filled at the first successful open and then shared by the open files, which point to it
    // until they close.
    sqlite3_io_methods methods_{};
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
    // Atomic because JournalSyncs reads it without the mutex.
    std::atomic<int> journalSyncs_ = 0;
    std::vector<std::thread::id> syncThreads_;
};

TEST_F(SqlitePreferenceStoreTest, APauseWaitsForTheSyncedJournalAloneAndSyncsOffTheGameThread) {
    // Declared before the store, so the store opens through it and is gone before it is destroyed.
    SyncWatch watch;
    auto store = std::make_unique<SqlitePreferenceStore>(path, OnOwnThread());
    // Written by a frame, not a pause: no checkpoint of its own is still running when the hold starts.
    store->SetInt("a", 1);
    store->CommitFrame();
    while (store->HasPendingChanges()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    watch.HoldMainFileSyncs();
    watch.ForgetThreads();
    const int journalSyncs = watch.JournalSyncs();
    store->SetInt("a", 2);
    std::thread::id game;
    // Save runs on a thread of its own, standing in for the game's, so that a save that blocks can
    // be noticed. The journal count is read as soon as it returns, while the main file is still
    // held.
    auto pause = std::async(std::launch::async, [&] {
        game = std::this_thread::get_id();
        store->Save();
        return watch.JournalSyncs();
    });
    const bool returned = pause.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Must come before get(): a save stuck on the held sync would otherwise never end, and the
    // test would hang instead of failing.
    watch.Release();
    const int syncsWhenReturned = pause.get();
    // game is written on the other thread; get() has returned by now, so reading it below is
    // ordered after that write.
    EXPECT_TRUE(returned) << "the pause waited for the checkpoint's sync of the main file";
    EXPECT_GT(syncsWhenReturned, journalSyncs) << "the pause returned before its changes were synced";
    EXPECT_FALSE(watch.SyncedOn(game)) << "the game's thread synced a file itself";

    // Nothing changed since: a second pause has nothing to sync.
    store->Save();
    const int settled = watch.JournalSyncs();
    store->Save();
    EXPECT_EQ(watch.JournalSyncs(), settled);
    store.reset();
    EXPECT_EQ(Open()->GetInt("a"), 2);
}

TEST(PreferenceBatch, ALaterBatchOverridesAndALaterClearDropsWhatCameBefore) {
    using internal::PreferenceBatch;
    struct Case {
        const char* name;
        // Each batch is a clear flag followed by the changes, where nullopt marks a deleted key. A
        // delete stays in the merged batch as nullopt, because the file may still hold the row.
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
    // Copied on purpose: merging changes older and moves from newer, while the table is const.
    for (Case c : cases) {
        c.older.MergeNewer(std::move(c.newer));
        EXPECT_EQ(c.older.clear, c.clear) << c.name;
        EXPECT_EQ(c.older.changes, c.expected) << c.name;
    }
}

// damage is called with the folder present and no file at path, and must leave a bad file there.
struct CorruptionCase {
    const char* name;
    void (*damage)(const fs::path& path);
};

const CorruptionCase kCorruptions[] = {
    {"not a database", [](const fs::path& path) { WriteBytes(path, std::string(3000, 'x')); }},
    {"damaged table page",
     [](const fs::path& path) {
         {
             // The inner scope closes the store, so its rows are in the main file before the size
             // is checked and the bytes are overwritten.
             SqlitePreferenceStore store(path);
             for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
         }
         // 200 values of 100 bytes make at least 20000 bytes, well over the 12288 asked for here,
         // so the block damaged next lies inside the file.
         ASSERT_GT(fs::file_size(path), 3u * 4096u);
         // The first 4096 bytes, with SQLite's file header, stay intact, so this damage is not
         // visible from the header as in the first case.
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
        // The damage step may have opened a store of its own, so the count starts again here.
        log->Clear();

        auto store = Open();
        EXPECT_EQ(store->LastError().status, PreferenceStatus::MovedAsideCorruptFile);
        EXPECT_EQ(log->Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log->Contains(path.string())) << "the error names the file";
        EXPECT_FALSE(store->HasKey("key0"));
        fs::path aside = path;
        // += appends to the file name itself, giving "preferences.sqlite.corrupt"; / would add a
        // folder level.
        aside += ".corrupt";
        EXPECT_EQ(store->MovedAsidePath(), aside);
        EXPECT_EQ(ReadBytes(aside), damaged) << "nothing of the bad file is lost";

        store->SetInt("GameLevel", 2);
        store.reset();
        auto reopened = Open();
        EXPECT_EQ(reopened->LastError().status, PreferenceStatus::Ok);
        EXPECT_EQ(reopened->GetInt("GameLevel"), 2);
        // Closes the connection before the file's first 3000 bytes are overwritten beneath it.
        reopened.reset();

        // A second bad file does not overwrite the first one kept aside.
        WriteBytes(path, std::string(3000, 'y'));
        EXPECT_EQ(Open()->MovedAsidePath().filename().string(), "preferences.sqlite.corrupt-2");
        EXPECT_EQ(ReadBytes(aside), damaged);
    }
}

TEST_F(SqlitePreferenceStoreTest, WithoutAUsableFolderTheStoreKeepsWorkingInMemory) {
    // A plain file in the place of the parent folder makes creating that folder fail whatever
    // rights the test runs with.
    WriteBytes(folder / "blocker", "a file where a folder should be");
    SqlitePreferenceStore store(folder / "blocker" / "preferences.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.LastError().status, PreferenceStatus::OpenFailed);
    EXPECT_TRUE(log->Contains((folder / "blocker").string()));
    store.SetInt("a", 5);
    store.CommitFrame();
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 5);
    // With no file to write to, changes must not stay pending for ever.
    EXPECT_FALSE(store.HasPendingChanges());
}

}  // namespace
}  // namespace engine
