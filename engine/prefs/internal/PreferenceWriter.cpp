#include "engine/prefs/internal/PreferenceWriter.h"

#include <utility>

namespace engine::internal {

void PreferenceBatch::MergeNewer(PreferenceBatch&& newer) {
    if (newer.clear || Empty()) {
        *this = std::move(newer);
        return;
    }
    for (auto& [key, value] : newer.changes) changes.insert_or_assign(key, std::move(value));
    newer.changes.clear();
}

PreferenceWriter::PreferenceWriter(WriteFn write, CheckpointFn checkpoint)
    : write_(std::move(write)), checkpoint_(std::move(checkpoint)), thread_([this] { Run(); }) {}

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PreferenceWriter::Hand(PreferenceBatch& batch) {
    // No wake-up: waking a sleeping thread costs the caller a system call of some microseconds, more
    // than the rest of the hand-over; the thread looks every kLookInterval instead.
    std::lock_guard lock(mutex_);
    queued_.MergeNewer(std::move(batch));
    batch = {};
    work_ = true;
    ++handed_;
}

void PreferenceWriter::HandAndWait(PreferenceBatch& batch) {
    std::unique_lock lock(mutex_);
    queued_.MergeNewer(std::move(batch));
    batch = {};
    work_ = true;
    durableAsked_ = true;
    checkpointAsked_ = true;
    const std::uint64_t ticket = ++handed_;
    wake_.notify_one();
    // The checkpoint copies the journal into the main file and syncs it a second time; the changes are
    // already durable in the synced journal, so the caller does not wait for it.
    done_.wait(lock, [this, ticket] { return written_ >= ticket; });
}

bool PreferenceWriter::Unwritten() const {
    std::lock_guard lock(mutex_);
    return work_ || writing_ || !queued_.Empty() || !held_.Empty();
}

std::optional<std::string> PreferenceWriter::TakeFailure() {
    // Asked every frame: the flag spares the lock while nothing failed.
    if (!failed_.load(std::memory_order_acquire)) return std::nullopt;
    std::lock_guard lock(mutex_);
    failed_.store(false, std::memory_order_relaxed);
    return std::exchange(failure_, std::nullopt);
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, kLookInterval, [this] { return work_ || stop_; });
        if (!work_ && !stop_) continue;
        // Stopping still writes what was handed over, once; a failure then stays unwritten, as a
        // failed commit of the last frame does.
        const bool last = stop_;
        held_.MergeNewer(std::move(queued_));
        queued_ = {};
        const bool durable = std::exchange(durableAsked_, false);
        const bool checkpoint = std::exchange(checkpointAsked_, false);
        const std::uint64_t ticket = handed_;
        work_ = false;
        writing_ = true;
        PreferenceBatch batch = std::move(held_);
        held_ = {};
        lock.unlock();

        std::string why;
        // A durable write with nothing to write still commits, so that the journal is synced.
        const bool ok = (batch.Empty() && !durable) || write_(batch, durable, why);

        lock.lock();
        writing_ = false;
        written_ = ticket;
        if (!ok) {
            // Anything handed over meanwhile is newer and stays queued behind the failed batch.
            held_ = std::move(batch);
            failure_ = std::move(why);
            failed_.store(true, std::memory_order_release);
        }
        done_.notify_all();
        if (ok && checkpoint) {
            lock.unlock();
            checkpoint_();
            lock.lock();
        }
        if (last) return;
    }
}

}  // namespace engine::internal
