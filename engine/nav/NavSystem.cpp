/*
 * Drains the shared search queue against a mesh brought up to date first. Update takes requests
 * from the front, runs each through FindPath and hands the corners to its callback. Callbacks may
 * push or cancel searches while the loop runs, so it looks at the queue afresh on each turn.
 */
#include "engine/nav/NavSystem.h"

#include <cassert>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/nav/internal/SearchQueue.h"

namespace engine::nav {

NavSystem::NavSystem(const NavMeshSettings& settings, int searchesPerUpdate)
    : mesh_(settings), queue_(std::make_shared<internal::SearchQueue>()), searchesPerUpdate_(0) {
    SetSearchesPerUpdate(searchesPerUpdate);
}

NavSystem::~NavSystem() = default;

NavMesh& NavSystem::Mesh() { return mesh_; }

void NavSystem::Update() {
    if (updating_) {
        assert(!"NavSystem::Update called from a path callback; start a search instead and let the next frame run it");
        Log::Error("NavSystem::Update called from a path callback; the nested call is ignored");
        return;
    }
    updating_ = true;
    // Clears the flag on every way out, including an exception from a callback, which would
    // otherwise block all later updates.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};

    mesh_.RebuildDirtyTiles();
    internal::SearchQueue& queue = *queue_;
    // Newest id handed out so far: with nextId at 8 this is 7, so a search pushed by a callback as
    // 8 stops the loop.
    const std::uint64_t lastWaiting = queue.nextId - 1;
    int done = 0;
    while (!queue.pending.empty() && queue.pending.front().id <= lastWaiting &&
           (searchesPerUpdate_ == 0 || done < searchesPerUpdate_)) {
        // Taken off the queue before the callback runs, so the callback sees its seeker idle and may
        // start the next search on it.
        internal::SearchRequest request = std::move(queue.pending.front());
        queue.pending.pop_front();
        ++done;
        NavPath path = mesh_.FindPath(request.from, request.to);
        // A partial path is cut to its start, since seekers read fewer than two corners as no
        // path.
        if (path.status != NavPathStatus::Complete && path.corners.size() > 1) path.corners.resize(1);
        if (request.onComplete) request.onComplete(path.corners);
    }
}

int NavSystem::SearchesPerUpdate() const { return searchesPerUpdate_; }

void NavSystem::SetSearchesPerUpdate(int searches) {
    if (searches < 0) throw std::invalid_argument("NavSystem searches per update must be >= 0");
    searchesPerUpdate_ = searches;
}

std::size_t NavSystem::PendingSearchCount() const { return queue_->pending.size(); }

}  // namespace engine::nav
