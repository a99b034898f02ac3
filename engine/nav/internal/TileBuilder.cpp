/*
 * Turns floor and obstacle boxes into the bytes of one Detour tile. Footprints decide which tiles
 * a box affects; Build then rasterizes the floor tops, cuts the obstacles out, erodes by the
 * walker's radius and goes on through regions, contours and polygons to the tile data. The tile
 * lookup and Build use the same border width, so a box lying only in a tile's border still counts
 * as touching that tile. Nothing is kept between builds except the settings and the cell counts
 * derived from them.
 */
#include "engine/nav/internal/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace engine::nav::internal {

namespace {

// Recast objects must go back through their own free functions; with these deleters each early
// return in Build releases what was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// A Detour query filter passes a polygon only if its flags share a bit with the filter's include
// flags, so a polygon left at 0 is never walked.
constexpr unsigned short kWalkableFlag = 1;

}  // namespace

// Inclusive on all sides: rectangles that only share an edge overlap.
bool Footprint::Overlaps(const Footprint& other) const {
    return minX <= other.maxX && other.minX <= maxX && minZ <= other.maxZ && other.minZ <= maxZ;
}

std::array<NavPoint, 4> ObstacleCorners(const NavObstacle& obstacle) {
    const float radians = obstacle.yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const NavPoint& h = obstacle.box.halfExtents;
    const NavPoint& o = obstacle.box.center;
    const std::array<std::array<float, 2>, 4> local{{{-h.x, -h.z}, {h.x, -h.z}, {h.x, h.z}, {-h.x, h.z}}};
    std::array<NavPoint, 4> corners;
    for (std::size_t i = 0; i < local.size(); ++i) {
        // Clockwise seen from above: local +Z turns toward +X.
        const float lx = local[i][0];
        const float lz = local[i][1];
        // At yaw 90 (c = 0, s = 1) the local corner (-2, 1) lands at offset (1, 2) from the
        // centre. The height is the centre's; Build takes the vertical range from the box.
        corners[i] = {o.x + lx * c + lz * s, o.y, o.z - lx * s + lz * c};
    }
    return corners;
}

Footprint FootprintOf(const NavFloor& floor) {
    const NavBox& b = floor.box;
    return {b.center.x - b.halfExtents.x, b.center.z - b.halfExtents.z, b.center.x + b.halfExtents.x,
            b.center.z + b.halfExtents.z};
}

Footprint FootprintOf(const NavObstacle& obstacle) {
    const auto corners = ObstacleCorners(obstacle);
    // Starts from a real corner, as zeros would stretch the rectangle to the world origin. A 2 by
    // 2 m box at yaw 45 gets a footprint about 2.83 m wide.
    Footprint f{corners[0].x, corners[0].z, corners[0].x, corners[0].z};
    for (const NavPoint& p : corners) {
        f.minX = std::min(f.minX, p.x);
        f.minZ = std::min(f.minZ, p.z);
        f.maxX = std::max(f.maxX, p.x);
        f.maxZ = std::max(f.maxZ, p.z);
    }
    return f;
}

// Lengths become whole cells, rounded against the walker: height and radius up, climb down. A
// radius of 0.25 m in 0.1 m cells is 3 cells, which makes the border 6. borderCells_ reads
// walkableRadius_, so it must stay declared after it.
TileBuilder::TileBuilder(const NavMeshSettings& settings)
    : settings_(settings),
      walkableHeight_(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      walkableClimb_(static_cast<int>(std::floor(settings.agentMaxClimb / settings.cellHeight))),
      walkableRadius_(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      // The erosion and region passes need cells beyond the tile to agree with its neighbours.
      borderCells_(walkableRadius_ + 3) {}

float TileBuilder::TileWidth() const { return static_cast<float>(settings_.tileSizeCells) * settings_.cellSize; }

// With 12.8 m tiles and a 0.6 m border, tile x = 1 reads from 12.2 to 26.2 m, so the areas of
// neighbouring tiles overlap.
Footprint TileBuilder::BuildArea(TileCoord tile) const {
    const float width = TileWidth();
    const float border = static_cast<float>(borderCells_) * settings_.cellSize;
    const float x0 = static_cast<float>(tile.x) * width;
    const float z0 = static_cast<float>(tile.z) * width;
    return {x0 - border, z0 - border, x0 + width + border, z0 + width + border};
}

// Widens the box by the border instead of widening every tile: x from 13 to 14 m becomes 12.4 to
// 14.6 and touches columns 0 and 1 of 12.8 m tiles. Rounding with floor puts -0.1 in tile -1,
// where a bare cast would give 0. The casts need tile coordinates that fit an int, which a finite
// TileCountTouching shows.
std::vector<TileCoord> TileBuilder::TilesTouching(const Footprint& footprint) const {
    const float width = TileWidth();
    const float border = static_cast<float>(borderCells_) * settings_.cellSize;
    const int x0 = static_cast<int>(std::floor((footprint.minX - border) / width));
    const int x1 = static_cast<int>(std::floor((footprint.maxX + border) / width));
    const int z0 = static_cast<int>(std::floor((footprint.minZ - border) / width));
    const int z1 = static_cast<int>(std::floor((footprint.maxZ + border) / width));
    std::vector<TileCoord> tiles;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) tiles.push_back({x, z});
    return tiles;
}

double TileBuilder::TileCountTouching(const Footprint& footprint) const {
    const double width = TileWidth();
    const double border = static_cast<double>(borderCells_) * settings_.cellSize;
    const double x0 = std::floor((footprint.minX - border) / width), x1 = std::floor((footprint.maxX + border) / width);
    const double z0 = std::floor((footprint.minZ - border) / width), z1 = std::floor((footprint.maxZ + border) / width);
    constexpr double kGridLimit = 1 << 30;
    // The comparison is negated so that NaN, which fails every comparison, also ends as infinity.
    for (double v : {x0, x1, z0, z1})
        if (!(std::fabs(v) < kGridLimit)) return std::numeric_limits<double>::infinity();
    // Both ends count: columns -1 to 1 and rows 0 to 1 make 3 * 2 = 6 tiles. The product stays in
    // double because it can exceed an int.
    return (x1 - x0 + 1) * (z1 - z0 + 1);
}

// Empty bytes stand alike for no floors, nothing walkable left and a failed Recast or Detour step;
// the caller cannot tell them apart.
TileData TileBuilder::Build(TileCoord tile, const std::vector<const NavFloor*>& floors,
                            const std::vector<const NavObstacle*>& obstacles) const {
    if (floors.empty()) return {};

    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    const Footprint area = BuildArea(tile);
    // The grid has the border on both sides, matching the width of `area`: 128 + 2 * 6 = 140 cells
    // of 0.1 m for 14 m.
    const int cells = settings_.tileSizeCells + 2 * borderCells_;

    float minTop = floors.front()->box.center.y + floors.front()->box.halfExtents.y;
    float maxTop = minTop;
    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavFloor* floor : floors) {
        const NavBox& b = floor->box;
        const float top = b.center.y + b.halfExtents.y;
        minTop = std::min(minTop, top);
        maxTop = std::max(maxTop, top);
        const Footprint f = FootprintOf(*floor);
        const int base = static_cast<int>(verts.size() / 3);
        verts.insert(verts.end(), {f.minX, top, f.minZ, f.maxX, top, f.minZ, f.maxX, top, f.maxZ, f.minX, top, f.maxZ});
        // Wound so the face normal points up, which Recast reads as the walkable side.
        tris.insert(tris.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }

    // Only floor tops set the vertical range, since only they are rasterized; obstacles are
    // applied to the resulting spans later.
    const float bmin[3] = {area.minX, minTop - 1.0f, area.minZ};
    const float bmax[3] = {area.maxX, maxTop + settings_.agentHeight + 1.0f, area.maxZ};

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cells, cells, bmin, bmax, cs, ch)) return {};
    // One entry per triangle. The tops are level, so no slope test is needed to call them
    // walkable.
    const std::vector<unsigned char> areas(tris.size() / 3, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, walkableClimb_))
        return {};
    // The filters have to run before the compact field is built, because that step keeps only
    // spans still marked walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb_, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight_, walkableClimb_, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight_, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, walkableHeight_, walkableClimb_, *solid, *compact)) return {};
    solid.reset();

    // Obstacles are cut out before erosion so the walker keeps its radius away from them too.
    for (const NavObstacle* obstacle : obstacles) {
        const auto corners = ObstacleCorners(*obstacle);
        float polygon[12];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            polygon[i * 3 + 0] = corners[i].x;
            polygon[i * 3 + 1] = corners[i].y;
            polygon[i * 3 + 2] = corners[i].z;
        }
        const float bottom = obstacle->box.center.y - obstacle->box.halfExtents.y;
        const float top = obstacle->box.center.y + obstacle->box.halfExtents.y;
        // The range is compared with the floor height under the walker, so it reaches down by the
        // agent's height. For a box from 1 to 2 m, a 1.8 m walker and ch = 0.05, floors from about
        // -0.75 to 2 m are blocked; with its underside at 3 m a floor at 0 stays open.
        rcMarkConvexPolyArea(&ctx, polygon, 4, bottom - settings_.agentHeight + ch, top, RC_NULL_AREA, *compact);
    }
    // Erosion also eats inwards from the edge of the grid. The border is wider than the radius, so
    // that loss stays outside the tile itself.
    if (!rcErodeWalkableArea(&ctx, walkableRadius_, *compact)) return {};
    // rcBuildRegions reads this field, so it must be computed after the last change to the
    // walkable areas.
    if (!rcBuildDistanceField(&ctx, *compact)) return {};
    // Recast takes region sizes as cell counts: 0.25 square metres in 0.2 m cells is 6.25, rounded
    // up to 7.
    const auto toCells = [cs](float squareMetres) { return static_cast<int>(std::ceil(squareMetres / (cs * cs))); };
    if (!rcBuildRegions(&ctx, *compact, borderCells_, toCells(settings_.minRegionArea),
                        toCells(settings_.mergeRegionArea)))
        return {};

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    // Both contour limits are passed in cells; an error of 0.13 m is 1.3 cells of 0.1 m.
    if (!contours || !rcBuildContours(&ctx, *compact, settings_.maxSimplificationError / cs,
                                      static_cast<int>(settings_.maxEdgeLength / cs), *contours))
        return {};
    if (contours->nconts == 0) return {};

    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *polys)) return {};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cs * 6.0f, ch, *detail)) return {};
    if (polys->npolys == 0) return {};
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // params only borrows the arrays of `polys` and `detail`, so both must live until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Metres here, unlike the cell counts given to Recast above.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentMaxClimb;
    params.tileX = tile.x;
    // Detour's second tile coordinate is the world's Z axis.
    params.tileY = tile.z;
    params.tileLayer = 0;
    // rcBuildContours has already taken the border off these bounds, so neighbouring tiles meet
    // edge to edge.
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    TileData data;
    if (!dtCreateNavMeshData(&params, &data.bytes, &data.size)) return {};
    return data;
}

}  // namespace engine::nav::internal
