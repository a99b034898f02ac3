#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Values of the "type" column. Stored explicitly so a float that happens to be integral stays a float.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
}

// Runs a statement that yields one text row (pragmas) and returns that text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            out = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// SQLITE_STATIC is safe: every bound text outlives the step that reads it.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    static const char kEmpty[] = "";
    return sqlite3_bind_text(statement, index, text.empty() ? kEmpty : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// Contention with another process is worth a retry next run; anything else means the file is bad.
bool IsTransient(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM || primary == SQLITE_FULL;
}

// A file the process may not read or write is the player's save all the same: it must never be
// taken for corruption and moved aside.
bool IsAccessProblem(int rc, const std::filesystem::path& path) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH || primary == SQLITE_CANTOPEN)
        return true;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return access(path.c_str(), R_OK | W_OK) != 0 || access(folder.c_str(), W_OK) != 0;
}

// The application id in the header of the file itself, as it stands before its journal is replayed.
std::optional<std::uint32_t> FileApplicationId(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char header[100];
    if (!in.read(header, sizeof header) || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16))
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[68 + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Tells this save apart from any other; not a game draw, so it does not come from the run's seed.
std::int32_t NewStoreId(const std::filesystem::path& path) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::size_t h = std::hash<std::string>{}(path.string() + "#" + std::to_string(now) + "#" + std::to_string(getpid()));
    const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
    return id == 0 ? 1 : id;
}

// A file: URI naming path with nothing else to interpret in it.
std::string FileUri(const std::filesystem::path& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            static const char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + query;
}

std::filesystem::path FreeName(const std::filesystem::path& path, const std::string& suffix) {
    std::error_code ec;
    for (int attempt = 1;; ++attempt) {
        std::filesystem::path target = path;
        target += attempt == 1 ? suffix : suffix + "-" + std::to_string(attempt);
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return target;
    }
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(options) {
    Open();
    if (options_.writeOnOwnThread && db_)
        writer_ = std::make_unique<internal::PreferenceWriter>(
            [this](const internal::PreferenceBatch& batch, bool durable, std::string& why) {
                return WriteBatch(batch, durable, why);
            },
            [this] { Checkpoint(); });
}

void SqlitePreferenceStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        Fail(PreferenceStatus::OpenFailed, "Preference store: cannot create the folder '" +
                                               path_.parent_path().string() + "': " + ec.message() +
                                               "; preferences are kept in memory only");
        return;
    }

    std::string why;
    const int rc = TryOpen(why);
    if (rc == SQLITE_OK) return;
    Close(true);
    cache_.Clear();  // rows read before the failure must not pass for the player's data

    if (IsTransient(rc) || !std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
        Fail(PreferenceStatus::OpenFailed, "Preference store: cannot open '" + path_.string() + "': " + why +
                                               "; preferences are kept in memory only");
        return;
    }

    if (IsAccessProblem(rc, path_)) {
        OpenReadOnly(why);
        return;
    }
    if (OpenWithoutJournal(why)) return;

    std::string moveWhy;
    auto moved = MoveAside(moveWhy);
    if (!moved) {
        Fail(PreferenceStatus::OpenFailed, "Preference store: the file '" + path_.string() + "' is unreadable (" +
                                               why + ") and could not be moved aside (" + moveWhy +
                                               "); preferences are kept in memory only");
        return;
    }
    movedAsidePath_ = *moved;

    std::string retryWhy;
    if (TryOpen(retryWhy) != SQLITE_OK) {
        Close(true);
        cache_.Clear();
        Fail(PreferenceStatus::OpenFailed, "Preference store: the file '" + path_.string() + "' is unreadable (" +
                                               why + "), was moved to '" + moved->string() +
                                               "', and a new file cannot be created (" + retryWhy +
                                               "); preferences are kept in memory only");
        return;
    }
    Fail(PreferenceStatus::MovedAsideCorruptFile, "Preference store: the file '" + path_.string() +
                                                      "' is corrupt or unreadable (" + why + "); moved it to '" +
                                                      moved->string() + "' and started with empty preferences");
}

bool SqlitePreferenceStore::OpenReadOnly(const std::string& why) {
    std::string readWhy;
    if (TryOpen(readWhy, true) != SQLITE_OK) {
        Close(true);
        cache_.Clear();
        Fail(PreferenceStatus::Unreadable, "Preference store: cannot read '" + path_.string() + "' (" + why + "; " +
                                               readWhy + "); the file is left as it is and progress will not be saved");
        return false;
    }
    // The values stay in the cache; with no connection every later write stays in memory.
    Close(true);
    readOnly_ = true;
    Fail(PreferenceStatus::ReadOnly, "Preference store: '" + path_.string() + "' cannot be written (" + why +
                                         "); the save was opened read-only and progress will not be saved");
    return true;
}

bool SqlitePreferenceStore::OpenWithoutJournal(const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path journal = path_;
    journal += "-wal";
    if (!fs::exists(fs::symlink_status(journal, ec))) return false;
    const fs::path aside = FreeName(journal, ".stale");
    fs::rename(journal, aside, ec);
    if (ec) return false;
    fs::path shm = path_;
    shm += "-shm";
    fs::remove(shm, ec);
    std::string retryWhy;
    if (TryOpen(retryWhy) != SQLITE_OK) {
        // The file itself is bad: the journal goes back with it, so the pair is moved aside together.
        Close(true);
        cache_.Clear();
        fs::rename(aside, journal, ec);
        return false;
    }
    movedAsideJournalPath_ = aside;
    Fail(PreferenceStatus::MovedAsideStaleJournal,
         "Preference store: the journal '" + journal.string() + "' does not belong to '" + path_.string() + "' (" +
             why + "); kept it at '" + aside.string() + "' and opened the save without it");
    return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (writer_) {
        writer_->HandAndWait(pending_);
        TakeWriterFailure();
        writer_.reset();
    } else {
        WritePending();
    }
    Close();
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = cache_.TryGetAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = cache_.TryGetAs<float>(key);
    return value ? *value : defaultValue;
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = cache_.TryGetAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return cache_.TryGet(key) != nullptr; }

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!DeleteKeyIfPresent(key)) throw std::out_of_range("Preference key '" + std::string(key) + "' is not present");
}

bool SqlitePreferenceStore::DeleteKeyIfPresent(std::string_view key) {
    if (!cache_.Erase(key)) return false;
    auto it = pending_.changes.find(key);
    if (it != pending_.changes.end())
        it->second.reset();
    else
        pending_.changes.emplace(std::string(key), std::nullopt);
    return true;
}

void SqlitePreferenceStore::DeleteAll() {
    if (!cache_.Clear()) return;
    pending_.changes.clear();
    pending_.clear = true;
}

bool SqlitePreferenceStore::HasPendingChanges() const {
    return !pending_.Empty() || (writer_ && writer_->Unwritten());
}

void SqlitePreferenceStore::Save() {
    if (writer_) {
        writer_->HandAndWait(pending_);
        TakeWriterFailure();
        return;
    }
    if (WritePending()) Checkpoint();
}

void SqlitePreferenceStore::CommitFrame() {
    if (!writer_) {
        WritePending();
        return;
    }
    TakeWriterFailure();
    // After a failure the held changes are retried every frame, as a failed commit on this thread is.
    if (retrying_) retrying_ = writer_->Unwritten();
    if (!pending_.Empty() || retrying_) writer_->Hand(pending_);
}

void SqlitePreferenceStore::Checkpoint() {
    // A passive checkpoint syncs the journal into the main file, so a save survives a power cut too.
    int frames = 0, folded = 0;
    if (db_ && wal_ && sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &folded) == SQLITE_OK &&
        frames == folded)
        unsynced_ = false;
}

void SqlitePreferenceStore::TakeWriterFailure() {
    if (auto why = writer_->TakeFailure()) {
        ReportWriteFailure(*why);
        retrying_ = true;
    }
}

void SqlitePreferenceStore::Set(std::string_view key, internal::PreferenceValue value) {
    if (!cache_.Set(key, value)) return;
    auto it = pending_.changes.find(key);
    if (it != pending_.changes.end())
        it->second = std::move(value);
    else
        pending_.changes.emplace(std::string(key), std::move(value));
}

int SqlitePreferenceStore::TryOpen(std::string& why, bool readOnly) {
    cache_.Clear();
    // Read-only, a journaled file in a folder that may not be written can only be read as immutable:
    // SQLite cannot create the shared-memory file beside it. What was committed since the last
    // checkpoint is then not seen, which is still the player's save up to that point.
    int rc = readOnly ? sqlite3_open_v2(FileUri(path_, access(path_.parent_path().c_str(), W_OK) == 0 ? "" : "?immutable=1").c_str(),
                                        &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                      : sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return rc;
    }
    sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));

    auto fail = [&](int code) {
        why = sqlite3_errmsg(db_);
        return code;
    };

    if (readOnly) {
        std::string check;
        if ((rc = QueryText(db_, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(rc);
        if (check != "ok") {
            why = "integrity check failed: " + check;
            return SQLITE_CORRUPT;
        }
        return Load(why);
    }
    // SQLite falls back to read-only when the file may not be written; that is not a usable save file.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return SQLITE_READONLY;
    }

    // WAL keeps each commit atomic after a kill and lets readers in other connections run alongside;
    // NORMAL syncs only at checkpoints: a kill never loses a committed frame, a power cut may lose the
    // frames since the last checkpoint but never leaves half of one.
    std::string mode;
    if ((rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(rc);
    wal_ = mode == "wal";
    // Without WAL (a file system lacking shared memory) the rollback journal needs FULL for the same promise.
    if ((rc = Exec(db_, wal_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail(rc);

    std::string check;
    if ((rc = QueryText(db_, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        why = "integrity check failed: " + check;
        return SQLITE_CORRUPT;
    }

    rc = Exec(db_,
              "CREATE TABLE IF NOT EXISTS preferences ("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
    if (rc != SQLITE_OK) return fail(rc);
    if ((rc = Load(why)) != SQLITE_OK) return rc;

    // Every commit rewrites the header page, so a journal always carries the id of the database it
    // was written for; one of another database replaces the id with its own.
    std::string idText;
    if ((rc = QueryText(db_, "PRAGMA application_id", idText)) != SQLITE_OK) return fail(rc);
    const auto id = static_cast<std::uint32_t>(std::stol(idText.empty() ? "0" : idText));
    const std::optional<std::uint32_t> fileId = FileApplicationId(path_);
    if (fileId && *fileId != 0 && *fileId != id) {
        why = "the journal holds another database's pages";
        return SQLITE_CORRUPT;
    }
    if (id == 0) {
        const std::string set = "PRAGMA application_id=" + std::to_string(NewStoreId(path_));
        if ((rc = Exec(db_, set.c_str())) != SQLITE_OK) return fail(rc);
        if (wal_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if ((rc = QueryText(db_, "PRAGMA user_version", idText)) != SQLITE_OK) return fail(rc);
    commitStamp_ = std::stoi(idText.empty() ? "0" : idText);

    if ((rc = Prepare(db_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", &upsert_)) !=
            SQLITE_OK ||
        (rc = Prepare(db_, "DELETE FROM preferences WHERE key = ?1", &delete_)) != SQLITE_OK ||
        (rc = Prepare(db_, "DELETE FROM preferences", &deleteAll_)) != SQLITE_OK ||
        (rc = Prepare(db_, "BEGIN IMMEDIATE", &begin_)) != SQLITE_OK || (rc = Prepare(db_, "COMMIT", &commit_)) != SQLITE_OK)
        return fail(rc);
    return SQLITE_OK;
}

int SqlitePreferenceStore::Load(std::string& why) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM preferences", -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        std::string key = ColumnString(select, 0);
        const int type = sqlite3_column_int(select, 1);
        if (type == kTypeInt) {
            const sqlite3_int64 value = sqlite3_column_int64(select, 2);
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
                cache_.Set(key, static_cast<std::int32_t>(value));
            else
                Log::Warning("Preference store: ignoring '" + key + "' in '" + path_.string() +
                             "': its integer is out of range");
        } else if (type == kTypeFloat) {
            // SQLite stores NaN as NULL.
            const bool isNull = sqlite3_column_type(select, 2) == SQLITE_NULL;
            cache_.Set(key, isNull ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == kTypeString) {
            cache_.Set(key, ColumnString(select, 2));
        } else {
            Log::Warning("Preference store: ignoring '" + key + "' in '" + path_.string() + "': unknown type " +
                         std::to_string(type));
        }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    return rc;
}

void SqlitePreferenceStore::Close(bool abandon) {
    // Closing the last connection replays the journal into the file; a file that failed to open must
    // keep the bytes it had, so what is moved aside is what was found.
    if (abandon && db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<std::filesystem::path> SqlitePreferenceStore::MoveAside(std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target;
    for (int attempt = 1;; ++attempt) {
        target = path_;
        target += attempt == 1 ? ".corrupt" : ".corrupt-" + std::to_string(attempt);
        if (!fs::exists(fs::symlink_status(target, ec))) break;
    }
    fs::rename(path_, target, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    // The journal belongs to the bad file; keep it beside the moved copy so SQLite can still pair them.
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path journal = path_;
        journal += suffix;
        if (!fs::exists(fs::symlink_status(journal, ec))) continue;
        fs::path movedJournal = target;
        movedJournal += suffix;
        fs::rename(journal, movedJournal, ec);
    }
    fs::path shm = path_;
    shm += "-shm";
    fs::remove(shm, ec);
    return target;
}

bool SqlitePreferenceStore::WritePending() {
    if (pending_.Empty()) return true;
    if (!db_) {
        pending_ = {};
        return true;
    }
    std::string why;
    if (!WriteBatch(pending_, false, why)) {
        ReportWriteFailure(why);
        return false;
    }
    pending_ = {};
    return true;
}

bool SqlitePreferenceStore::WriteBatch(const internal::PreferenceBatch& batch, bool durable, std::string& why) {
    // Nothing written since the journal was last synced: it is durable already.
    if (batch.Empty() && !(durable && unsynced_)) return true;
    // A durable commit syncs the journal once (FULL); the checkpoint that may follow is not needed for
    // the changes to survive a power cut, only to fold the journal into the main file.
    const bool syncNow = durable && wal_;
    if (syncNow && Exec(db_, "PRAGMA synchronous=FULL") != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    const bool written = Transaction(batch, why);
    if (syncNow) Exec(db_, "PRAGMA synchronous=NORMAL");
    if (written) unsynced_ = !syncNow && wal_;
    return written;
}

bool SqlitePreferenceStore::Transaction(const internal::PreferenceBatch& batch, std::string& why) {
    // The transaction's own statements are prepared once: parsing them cost a third of a commit.
    bool ok = begin_ ? Step(begin_) : Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    const int stamp = commitStamp_ == std::numeric_limits<int>::max() ? 1 : commitStamp_ + 1;
    if (ok) ok = Exec(db_, ("PRAGMA user_version=" + std::to_string(stamp)).c_str()) == SQLITE_OK;
    if (ok && batch.clear) ok = Step(deleteAll_);
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            ok = BindText(delete_, 1, key) == SQLITE_OK && Step(delete_);
            continue;
        }
        ok = BindText(upsert_, 1, key) == SQLITE_OK;
        if (ok) {
            if (const auto* i = std::get_if<std::int32_t>(&*value))
                ok = sqlite3_bind_int(upsert_, 2, kTypeInt) == SQLITE_OK && sqlite3_bind_int(upsert_, 3, *i) == SQLITE_OK;
            else if (const auto* f = std::get_if<float>(&*value))
                ok = sqlite3_bind_int(upsert_, 2, kTypeFloat) == SQLITE_OK &&
                     sqlite3_bind_double(upsert_, 3, static_cast<double>(*f)) == SQLITE_OK;
            else
                ok = sqlite3_bind_int(upsert_, 2, kTypeString) == SQLITE_OK &&
                     BindText(upsert_, 3, std::get<std::string>(*value)) == SQLITE_OK;
        }
        ok = ok && Step(upsert_);
    }
    if (ok) ok = commit_ ? Step(commit_) : Exec(db_, "COMMIT") == SQLITE_OK;

    if (!ok) {
        why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return false;
    }
    commitStamp_ = stamp;
    return true;
}

void SqlitePreferenceStore::ReportWriteFailure(const std::string& why) {
    // Logged once per run of failures so a full disk does not flood the log every frame.
    if (lastError_.status != PreferenceStatus::WriteFailed)
        Fail(PreferenceStatus::WriteFailed,
             "Preference store: cannot write '" + path_.string() + "': " + why + "; the changes are kept and retried");
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqlitePreferenceStore::Fail(PreferenceStatus status, std::string message) {
    Log::Error(message);
    lastError_ = {status, std::move(message)};
}

}  // namespace engine
