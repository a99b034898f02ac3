#pragma once
// Build and query settings of a navigation mesh. Validated once when the mesh is made.
#include "engine/nav/NavTypes.h"

namespace engine::nav {

struct NavMeshSettings {
    // Voxel size of the build. Smaller is more exact and slower to build. Metres, > 0.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;

    // The walker. Radius: clearance kept from floor edges and obstacles. Height: head room needed.
    // Max climb: highest step between floors walked up. Metres, > 0 (climb >= 0).
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;

    // Side of one square tile in cells (tile side in metres = tileSizeCells * cellSize), 16 to 1024.
    // Changing a floor or obstacle rebuilds only the tiles its box touches.
    int tileSizeCells = 128;
    // Limits of the tile grid: at most this many tiles hold polygons at once, each with at most
    // maxPolygonsPerTile polygons. Together they must fit 22 bits of the polygon reference.
    int maxTiles = 1024;
    int maxPolygonsPerTile = 4096;
    // Most tiles one floor or obstacle box may touch (4096 at the default tile size: about 800 m a
    // side). A box beyond it is refused: a slip in a level's data would otherwise ask for millions of
    // tiles. 1 to 1,048,576.
    int maxTilesPerBox = 4096;

    // Polygon shaping. Edge length: metres (0 = unlimited). Simplification error: metres off the
    // voxel outline. Region areas: square metres; isolated patches smaller than the minimum are
    // dropped, patches smaller than the merge area are merged into neighbours.
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 0.13f;
    float minRegionArea = 0.25f;
    float mergeRegionArea = 4.0f;

    // Half size of the box searched around a point to find the mesh under or near it. Metres, > 0.
    NavPoint queryHalfExtents{2.0f, 4.0f, 2.0f};
    // Search limits: polygons visited by one search (1 to 65535) and polygons along one path
    // (also the most corners a path holds). A search hitting a limit gives a partial path.
    int maxSearchNodes = 4096;
    int maxPathPolygons = 1024;
};

}  // namespace engine::nav
