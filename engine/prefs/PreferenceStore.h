#pragma once
// The player's key-value preferences: 32-bit integers, floats and UTF-8 texts under UTF-8 keys.
// A key holds one value of the type last written; reading it as another type gives the default.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class PreferenceStatus {
    Ok,
    MovedAsideCorruptFile,  // the file could not be read; it was renamed and the store started empty
    MovedAsideStaleJournal, // the journal beside the file belonged to another database; it was renamed
    ReadOnly,               // the file or its folder may not be written; read as it is, changes stay in memory
    Unreadable,             // the file may not be read; it was left untouched and the store is empty in memory
    OpenFailed,             // no file could be opened; values live in memory only for this run
    WriteFailed,            // a commit failed; its changes stay pending and are retried
};

struct PreferenceError {
    PreferenceStatus status = PreferenceStatus::Ok;
    std::string message;
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    // Throws std::out_of_range when the key is absent.
    virtual void DeleteKey(std::string_view key) = 0;
    // Returns whether the key was present.
    virtual bool DeleteKeyIfPresent(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change so far durable now (pause, quit, explicit save).
    virtual void Save() = 0;
    // Called by the frame loop once at the end of every frame.
    virtual void CommitFrame() = 0;

    // The most recent failure, kept until cleared; Ok when none happened.
    virtual const PreferenceError& LastError() const = 0;
    virtual void ClearLastError() = 0;

    // Where the values live, for messages about a stored key: the file, or what stands in for one.
    virtual std::string Location() const { return "the preference store in memory"; }
};

}  // namespace engine
