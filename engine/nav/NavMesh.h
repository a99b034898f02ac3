#pragma once
// A tiled navigation mesh built from walkable floor boxes and obstacle boxes, and the path queries on it.
// Changes mark the tiles they touch as dirty; the dirty tiles are rebuilt by RebuildDirtyTiles(), which
// every query runs first, so a query always sees the current floors and obstacles. Main thread only.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTypes.h"

namespace engine::nav {

class NavMesh {
public:
    // Throws std::invalid_argument naming the first setting out of its limits.
    explicit NavMesh(const NavMeshSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const;

    // An inactive floor is kept but not walkable until SetFloorActive(id, true). AddFloor and
    // AddObstacle throw std::invalid_argument for a box with a half size <= 0 or one touching more
    // than Settings().maxTilesPerBox tiles; the mesh is unchanged then.
    NavFloorId AddFloor(const NavFloor& floor, bool active = true);
    // Throws std::out_of_range for an unknown id.
    void SetFloorActive(NavFloorId id, bool active);
    bool IsFloorActive(NavFloorId id) const;
    void DeleteFloor(NavFloorId id);
    bool DeleteFloorIfPresent(NavFloorId id);

    NavObstacleId AddObstacle(const NavObstacle& obstacle);
    // Throws std::out_of_range for an unknown id.
    void DeleteObstacle(NavObstacleId id);
    bool DeleteObstacleIfPresent(NavObstacleId id);

    // Keeps built tiles in `file`, keyed by everything a tile's build reads (settings, tile, the floors
    // and obstacles near it): a later build of the same tile copies it instead of running Recast, and
    // a changed floor or obstacle simply misses. Loads the file now (an unreadable one is ignored) and
    // rewrites it, whole and atomically, after a rebuild that built new tiles.
    void UseTileCache(const std::filesystem::path& file);

    bool HasDirtyTiles() const;
    // Returns the number of tiles rebuilt.
    int RebuildDirtyTiles();
    // Tiles currently holding polygons.
    int TileCount() const;

    // Path from start to end along the mesh as corner points; see NavPath for the statuses.
    NavPath FindPath(const NavPoint& start, const NavPoint& end);
    // The closest point of the mesh within the query half extents, or nothing.
    std::optional<NavPoint> FindNearestPoint(const NavPoint& point);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::nav
