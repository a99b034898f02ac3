/*
 * Each sink turns one Write call into one line or entry, and those with state of their own carry a
 * mutex for it, as Write may run on several threads at once.
 */
#pragma once
// The standard log sinks: the terminal, a file, and memory for tests.
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

class TerminalSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

class FileSink : public LogSink {
public:
    explicit FileSink(const std::filesystem::path& path);
    ~FileSink() override;
    // The destructor closes file_, so a copy would close it twice.
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void Write(LogLevel level, std::string_view text) override;
    bool IsOpen() const { return file_ != nullptr; }

private:
    // Null when the open failed.
    std::FILE* file_ = nullptr;
    std::mutex mutex_;
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

class MemorySink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
