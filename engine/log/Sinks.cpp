/*
 * Puts log lines out as "[level] text" on the terminal or in a file, or keeps them in memory where
 * tests can search them. The file and memory sinks lock their own mutex around each access,
 * because Log calls sinks after releasing its lock.
 */
#include "engine/log/Sinks.h"

namespace engine {

void TerminalSink::Write(LogLevel level, std::string_view text) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    // A string_view need not end in a null, so its length goes in as the precision.
    std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

FileSink::FileSink(const std::filesystem::path& path) {
    std::error_code ec;
    // A failure here is not reported; the open below then fails and leaves file_ null.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    file_ = std::fopen(path.string().c_str(), "ab");
}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // Without an open file, lines are dropped silently.
    if (!file_) return;
    std::fprintf(file_, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(file_);
}

void MemorySink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> MemorySink::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can read it while other threads keep logging.
    return entries_;
}

std::vector<std::string> MemorySink::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (auto& e : entries_) texts.push_back(e.text);
    return texts;
}

bool MemorySink::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t MemorySink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

void MemorySink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
