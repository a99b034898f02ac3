/*
 * Ties a seeker to one entry of the shared queue through its id, 0 meaning none, and a weak
 * reference that does not keep the queue alive.
 */
#include "engine/nav/Seeker.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/internal/SearchQueue.h"

namespace engine::nav {

Seeker::Seeker(NavSystem& system) : queue_(system.queue_) {}

Seeker::~Seeker() { Cancel(); }

// The source is left idle and without a queue, so a StartPath on it only logs an error.
Seeker::Seeker(Seeker&& other) noexcept
    : queue_(std::move(other.queue_)), pending_(std::exchange(other.pending_, 0)) {}

Seeker& Seeker::operator=(Seeker&& other) noexcept {
    if (this != &other) {
        // Must come before queue_ is replaced, as the old search waits in the old queue.
        Cancel();
        queue_ = std::move(other.queue_);
        pending_ = std::exchange(other.pending_, 0);
    }
    return *this;
}

void Seeker::StartPath(const NavPoint& from, const NavPoint& to, PathCallback onComplete) {
    Cancel();
    const auto queue = queue_.lock();
    if (!queue) {
        Log::Error("Seeker::StartPath: the navigation system is gone; the search is dropped");
        return;
    }
    pending_ = queue->Push(from, to, std::move(onComplete));
}

void Seeker::Cancel() {
    if (pending_ == 0) return;
    if (const auto queue = queue_.lock()) queue->CancelIfPresent(pending_);
    pending_ = 0;
}

bool Seeker::IsSearching() const {
    // A delivered search leaves pending_ set, so the queue has the final word.
    if (pending_ == 0) return false;
    const auto queue = queue_.lock();
    return queue && queue->Contains(pending_);
}

}  // namespace engine::nav
