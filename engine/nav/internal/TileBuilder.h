#pragma once
// Recast build of one navigation tile from the floors and obstacles near it. Used by NavMesh only.
#include <array>
#include <vector>

#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTypes.h"

namespace engine::nav::internal {

struct TileCoord {
    int x = 0;
    int z = 0;
    friend auto operator<=>(const TileCoord&, const TileCoord&) = default;
};

// Ground rectangle, metres.
struct Footprint {
    float minX = 0.0f, minZ = 0.0f, maxX = 0.0f, maxZ = 0.0f;
    bool Overlaps(const Footprint& other) const;
};

// Corners of the obstacle's ground rectangle, in order around it.
std::array<NavPoint, 4> ObstacleCorners(const NavObstacle& obstacle);
Footprint FootprintOf(const NavFloor& floor);
Footprint FootprintOf(const NavObstacle& obstacle);

// Detour tile data allocated with dtAlloc; whoever takes it frees it (or hands it to the mesh).
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

class TileBuilder {
public:
    explicit TileBuilder(const NavMeshSettings& settings);

    float TileWidth() const;
    // Ground area whose geometry the tile's build reads: the tile plus its border.
    Footprint BuildArea(TileCoord tile) const;
    // Tiles whose build reads anything inside the footprint.
    std::vector<TileCoord> TilesTouching(const Footprint& footprint) const;
    // How many tiles TilesTouching would list, counted without overflow; infinite for a footprint
    // that is not finite or whose tiles lie beyond the grid's integer coordinates.
    double TileCountTouching(const Footprint& footprint) const;

    // The tile's data, or empty bytes when nothing walkable is left in it.
    TileData Build(TileCoord tile, const std::vector<const NavFloor*>& floors,
                   const std::vector<const NavObstacle*>& obstacles) const;

private:
    NavMeshSettings settings_;
    int walkableHeight_;
    int walkableClimb_;
    int walkableRadius_;
    int borderCells_;
};

}  // namespace engine::nav::internal
