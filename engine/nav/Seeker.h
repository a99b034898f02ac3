#pragma once
// One walker's path requests. A seeker has at most one search pending; its result reaches the callback
// from NavSystem::Update on the main thread, never from inside StartPath.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/nav/NavTypes.h"

namespace engine::nav {

class NavSystem;

namespace internal {
struct SearchQueue;
}

class Seeker {
public:
    // corners[0] is the start; fewer than two corners means no path (target unreachable or off the mesh).
    using PathCallback = std::function<void(const std::vector<NavPoint>& corners)>;

    // The seeker may outlive the system; its searches then never complete.
    explicit Seeker(NavSystem& system);
    // Cancels the pending search: its callback is never called.
    ~Seeker();
    Seeker(Seeker&& other) noexcept;
    Seeker& operator=(Seeker&& other) noexcept;
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;

    // Replaces the pending search, whose callback is then never called. May be called from a callback.
    void StartPath(const NavPoint& from, const NavPoint& to, PathCallback onComplete);
    void Cancel();
    bool IsSearching() const;

private:
    std::weak_ptr<internal::SearchQueue> queue_;
    std::uint64_t pending_ = 0;
};

}  // namespace engine::nav
