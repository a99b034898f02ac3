#pragma once
// Pending path searches, shared between a NavSystem and its seekers so either may go first.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/nav/NavTypes.h"

namespace engine::nav::internal {

using PathCallback = std::function<void(const std::vector<NavPoint>& corners)>;

struct SearchRequest {
    std::uint64_t id = 0;
    NavPoint from;
    NavPoint to;
    PathCallback onComplete;
};

struct SearchQueue {
    // Ids only grow, so a cancelled or delivered id never matches a later search.
    std::uint64_t Push(const NavPoint& from, const NavPoint& to, PathCallback onComplete) {
        const std::uint64_t id = nextId++;
        pending.push_back({id, from, to, std::move(onComplete)});
        return id;
    }

    // Pending searches stay in id order (pushed at the back, taken from the front), so a seeker's
    // search is found by bisection: thousands of walkers ask every frame.
    void CancelIfPresent(std::uint64_t id) {
        const auto it = Find(id);
        if (it != pending.end()) pending.erase(it);
    }

    bool Contains(std::uint64_t id) const { return Find(id) != pending.end(); }

    std::deque<SearchRequest>::const_iterator Find(std::uint64_t id) const {
        const auto it = std::lower_bound(pending.begin(), pending.end(), id,
                                         [](const SearchRequest& r, std::uint64_t v) { return r.id < v; });
        return it != pending.end() && it->id == id ? it : pending.end();
    }

    std::deque<SearchRequest> pending;
    std::uint64_t nextId = 1;
};

}  // namespace engine::nav::internal
