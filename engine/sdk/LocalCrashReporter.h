#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/sdk/CrashReporter.h"
#include "engine/sdk/EventJournal.h"

namespace engine {

// Writes "crash_reports.jsonl" in the save folder; each error record carries the user id and keys.
class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(const std::filesystem::path& saveFolder, size_t memory = 256)
        : journal_(saveFolder, "crash_reports.jsonl", memory) {}

    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void RecordError(const std::string& message) override;

    const std::string& UserId() const { return userId_; }
    // Null when the key was never set.
    const std::string* TryGetCustomKey(const std::string& key) const;
    const EventJournal& Journal() const { return journal_; }
    EventJournal& Journal() { return journal_; }

private:
    EventJournal journal_;
    std::string userId_;
    std::map<std::string, std::string> customKeys_;
};

}  // namespace engine
