#pragma once
// Owns a level's navigation mesh and runs the path searches its seekers start. The frame loop calls
// Update() once per frame on the main thread; results are delivered only from there.
#include <cstddef>
#include <memory>

#include "engine/nav/NavMesh.h"

namespace engine::nav {

namespace internal {
struct SearchQueue;
}

class NavSystem {
public:
    // searchesPerUpdate: searches run per Update, oldest first; 0 runs all that are waiting.
    explicit NavSystem(const NavMeshSettings& settings = {}, int searchesPerUpdate = 16);
    ~NavSystem();
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    NavMesh& Mesh();

    // Rebuilds dirty tiles, then runs up to the budget of searches started before this call and calls
    // each one's callback as its path is found. Searches started by those callbacks wait for the next
    // Update, so a callback that always searches again cannot stall the frame. Not re-entrant.
    void Update();

    int SearchesPerUpdate() const;
    // Limit >= 0; 0 runs every search that is waiting.
    void SetSearchesPerUpdate(int searches);
    std::size_t PendingSearchCount() const;

private:
    friend class Seeker;

    NavMesh mesh_;
    std::shared_ptr<internal::SearchQueue> queue_;
    int searchesPerUpdate_;
    bool updating_ = false;
};

}  // namespace engine::nav
