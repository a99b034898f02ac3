#pragma once
// The game's preference store: one SQLite file in the save folder.
//
// Reads come from a cache loaded at open. Writes change the cache and are recorded as pending;
// CommitFrame() writes the frame's pending changes in one transaction (none when nothing changed), on
// the caller's thread or, when asked, on a writer thread of the store's own; Save() writes them too,
// durably, and checkpoints the journal. A process killed at any moment leaves the file holding exactly
// the last frame written, never part of one; on the writer thread a frame is written within about
// 10 ms of its hand-over, so a kill loses at most the frames of the last ~10 ms of wall time. A corrupt file is logged, renamed with a
// ".corrupt" suffix so nothing is lost, and the store starts empty. A journal that SQLite rejects
// while the file alone is sound is renamed with a ".stale" suffix instead. A file the process may
// read but not write is loaded read-only; one it may not read at all is left untouched. Neither is
// ever moved aside.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/internal/PreferenceCache.h"
#include "engine/prefs/internal/PreferenceWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct Options {
        // How long a commit waits for another process holding the file before it counts as failed.
        std::chrono::milliseconds busyTimeout{1000};
        // Frame commits are written by a thread of the store's own and CommitFrame() returns at once;
        // Save() waits until every change handed over is written and its journal synced (the
        // checkpoint after it runs on without the caller), closing until all is written. A failure is
        // reported by the first CommitFrame() or Save() after it.
        bool writeOnOwnThread = false;
    };

    // Creates missing folders on the way to path.
    explicit SqlitePreferenceStore(std::filesystem::path path) : SqlitePreferenceStore(std::move(path), Options{}) {}
    SqlitePreferenceStore(std::filesystem::path path, Options options);
    // Commits whatever is still pending.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool DeleteKeyIfPresent(std::string_view key) override;
    void DeleteAll() override;

    void Save() override;
    void CommitFrame() override;

    const PreferenceError& LastError() const override { return lastError_; }
    void ClearLastError() override { lastError_ = {}; }

    const std::filesystem::path& Path() const { return path_; }
    std::string Location() const override { return path_.string(); }
    // False when no file could be opened and values live in memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    // True when the save was loaded read-only: changes live in memory and are never written.
    bool IsReadOnly() const { return readOnly_; }
    // True while a change is not yet in the file.
    bool HasPendingChanges() const;
    // Where the unreadable file found at open was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return movedAsidePath_; }
    // Where a journal of another database found at open was moved; empty when none was.
    const std::filesystem::path& MovedAsideJournalPath() const { return movedAsideJournalPath_; }

private:
    void Open();
    void Set(std::string_view key, internal::PreferenceValue value);
    // Returns the SQLite result code of the first failing step, with its text in why.
    int TryOpen(std::string& why, bool readOnly = false);
    // Opens the file read-only after a permission or read-only failure; false when even that fails.
    bool OpenReadOnly(const std::string& why);
    // Retries without the journal; true when the file alone opens.
    bool OpenWithoutJournal(const std::string& why);
    int Load(std::string& why);
    void Close(bool abandon = false);
    std::optional<std::filesystem::path> MoveAside(std::string& why);
    bool WritePending();
    // One transaction; runs on the writer's thread when there is one. Logs nothing. A durable write
    // returns once the journal is synced, committing even an empty batch when earlier ones are not.
    bool WriteBatch(const internal::PreferenceBatch& batch, bool durable, std::string& why);
    bool Transaction(const internal::PreferenceBatch& batch, std::string& why);
    void ReportWriteFailure(const std::string& why);
    void TakeWriterFailure();
    void Checkpoint();
    bool Step(sqlite3_stmt* statement);
    void Fail(PreferenceStatus status, std::string message);

    std::filesystem::path path_;
    Options options_;
    std::filesystem::path movedAsidePath_;
    std::filesystem::path movedAsideJournalPath_;
    bool readOnly_ = false;
    int commitStamp_ = 0;  // the header's user version, bumped by every commit
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    bool wal_ = false;
    bool unsynced_ = false;  // commits since the journal was last synced; touched by the writing thread only

    internal::PreferenceCache cache_;
    // The changes since the last commit; DeleteAll() sets its clear flag.
    internal::PreferenceBatch pending_;
    PreferenceError lastError_;
    bool retrying_ = false;  // a write on the writer's thread failed; its changes are retried every frame
    std::unique_ptr<internal::PreferenceWriter> writer_;
};

}  // namespace engine
