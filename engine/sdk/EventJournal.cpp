/*
 * Stamps each JSON record with a number and a time, appends it as a line to a file and keeps it in
 * a bounded queue. Records from several threads are numbered in the order they are written,
 * because one mutex covers the counter, the stream and the queue. Readers take the same lock and
 * return copies.
 */
#include "engine/sdk/EventJournal.h"

#include <chrono>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

EventJournal::EventJournal(const std::filesystem::path& saveFolder, const std::string& fileName, size_t memory)
    : memory_(memory) {
    // The stream stays closed here, so Append skips the file and only fills the memory.
    if (saveFolder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    file_ = saveFolder / fileName;
    out_.open(file_, std::ios::app);
    if (!out_) Log::Error("Cannot open the event file " + file_.string());
}

void EventJournal::Append(nlohmann::json record) {
    std::lock_guard lock(mutex_);
    // Numbering starts at 1 for each journal object, so a file appended to over several runs
    // repeats numbers.
    record["seq"] = nextSeq_++;
    record["timeMs"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    if (out_.is_open()) {
        // A line per record, flushed, so a crash keeps everything sent before it.
        out_ << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out_.flush();
    }
    // Without this return, a limit of 0 would equal the empty queue's size and pop from an empty
    // deque.
    if (memory_ == 0) return;
    if (recent_.size() == memory_) recent_.pop_front();
    recent_.push_back(std::move(record));
}

std::vector<nlohmann::json> EventJournal::Recent() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

nlohmann::json EventJournal::Last() const {
    std::lock_guard lock(mutex_);
    return recent_.empty() ? nlohmann::json() : recent_.back();
}

std::vector<nlohmann::json> EventJournal::RecentOfType(const std::string& type) const {
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::json> out;
    for (const auto& r : recent_)
        if (r.value("type", "") == type) out.push_back(r);
    return out;
}

void EventJournal::ClearMemory() {
    std::lock_guard lock(mutex_);
    recent_.clear();
}

}  // namespace engine
