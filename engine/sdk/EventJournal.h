#pragma once
// The record the local outside-service clients keep: one JSON object per line in a file of the save
// folder, and the most recent records in memory for tests.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class EventJournal {
public:
    // With an empty save folder nothing is written. Lines are appended to what earlier runs wrote.
    EventJournal(const std::filesystem::path& saveFolder, const std::string& fileName, size_t memory = 256);

    // Adds a sequence number and the wall-clock time in milliseconds ("seq", "timeMs").
    void Append(nlohmann::json record);

    // Oldest first.
    std::vector<nlohmann::json> Recent() const;
    // The newest record; a null value when none was kept.
    nlohmann::json Last() const;
    // Records of the given "type", oldest first.
    std::vector<nlohmann::json> RecentOfType(const std::string& type) const;
    void ClearMemory();

    const std::filesystem::path& File() const { return file_; }

private:
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::ofstream out_;
    size_t memory_;
    std::deque<nlohmann::json> recent_;
    long long nextSeq_ = 1;
};

}  // namespace engine
