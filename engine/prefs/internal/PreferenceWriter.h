#pragma once
// Writes the preference store's frame commits on a thread of its own, so the disk's cost (a
// transaction, its journal pages and their locks: some tens of microseconds) stays off the game's
// frame. Batches are written in the order they were handed over, each in one transaction, so the file
// still holds whole frames only; a hand-over is taken within kLookInterval, which bounds what a kill
// can lose. A batch that fails is kept, merged with whatever comes after it, and retried with the next
// hand-over; its failure text waits for the owner's thread to take it, so the log is written from the
// game's thread alone.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/internal/PreferenceCache.h"

namespace engine::internal {

// The changes of one or more frames: a key mapped to nullopt is deleted; `clear` empties the table first.
struct PreferenceBatch {
    bool clear = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> changes;

    bool Empty() const { return !clear && changes.empty(); }
    // Folds a later batch into this one: a later clear drops everything before it.
    void MergeNewer(PreferenceBatch&& newer);
};

class PreferenceWriter {
public:
    // How long a hand-over waits at most before the thread takes it.
    static constexpr std::chrono::milliseconds kLookInterval{10};

    // Runs on the writer's thread. True when the batch is in the file (and, when durable, synced to the
    // disk); otherwise why says what failed. A checkpoint is asked for only after a successful write.
    using WriteFn = std::function<bool(const PreferenceBatch& batch, bool durable, std::string& why)>;
    using CheckpointFn = std::function<void()>;

    PreferenceWriter(WriteFn write, CheckpointFn checkpoint);
    // Writes what was handed over, then stops the thread.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    // Takes the batch (left empty) and returns at once; the thread takes it within kLookInterval. An
    // empty batch still retries a held one.
    void Hand(PreferenceBatch& batch);
    // Hands the batch over for a durable write and waits until that write is done (or failed); the
    // checkpoint asked for after it runs on the writer's thread without the caller waiting.
    void HandAndWait(PreferenceBatch& batch);
    // True while changes handed over are not yet in the file (queued, being written, or held after a failure).
    bool Unwritten() const;
    // The newest failure text since the last call, if any write failed since then.
    std::optional<std::string> TakeFailure();

private:
    void Run();

    WriteFn write_;
    CheckpointFn checkpoint_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    PreferenceBatch queued_;  // handed over, not yet taken by the thread
    PreferenceBatch held_;    // taken or failed, older than queued_
    bool work_ = false;       // a hand-over since the thread last looked
    bool writing_ = false;
    bool durableAsked_ = false;
    bool checkpointAsked_ = false;
    std::uint64_t handed_ = 0;   // hand-overs so far
    std::uint64_t written_ = 0;  // hand-overs whose write is done, successful or not
    bool stop_ = false;
    std::optional<std::string> failure_;
    std::atomic<bool> failed_ = false;  // failure_ holds a text
    std::thread thread_;
};

}  // namespace engine::internal
