/*
 * Builds small meshes from floor rectangles and box obstacles and checks the paths and nearest
 * points they give. Adding, deleting or switching a shape marks tiles dirty; they are rebuilt by
 * RebuildDirtyTiles or by the next query, and the tests exercise both ways. Positions are compared
 * with tolerances, because the mesh only approximates the shapes. Further tests cover ids,
 * settings and box sizes that must be refused.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tests/engine/nav/NavTestShapes.h"

namespace engine::nav {
namespace {

using test::FloorRect;
using test::Wall;

// Ignores y, because the path test gives height a looser tolerance (0.1) than ground position
// (0.05).
float Distance2D(const NavPoint& a, const NavPoint& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Smallest ground distance outside the obstacle's rectangle reached by any point along the corners;
// negative when the path enters it.
float Clearance(const std::vector<NavPoint>& corners, const NavObstacle& obstacle) {
    const float radians = obstacle.yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // With fewer than two corners the loop never runs and this huge value is returned, which would
    // pass as ample clearance. Callers must check the corner count first.
    float clearance = 1e9f;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // Takes 201 samples per segment, so a 10 m segment is checked every 0.05 m.
        for (int step = 0; step <= 200; ++step) {
            const float t = static_cast<float>(step) / 200.0f;
            const float dx = corners[i].x + (corners[i + 1].x - corners[i].x) * t - obstacle.box.center.x;
            const float dz = corners[i].z + (corners[i + 1].z - corners[i].z) * t - obstacle.box.center.z;
            // Into the obstacle's own frame (its yaw turns local +Z toward +X).
            const float lx = std::abs(dx * c - dz * s) - obstacle.box.halfExtents.x;
            const float lz = std::abs(dx * s + dz * c) - obstacle.box.halfExtents.z;
            // Outside, this is the distance to the nearest side or corner. Inside, both values are
            // negative and the larger one is the depth below the nearest side: lx = -0.1 and lz =
            // -2 give -0.1.
            const float outside = lx > 0 || lz > 0 ? std::hypot(std::max(lx, 0.0f), std::max(lz, 0.0f))
                                                   : std::max(lx, lz);
            clearance = std::min(clearance, outside);
        }
    }
    return clearance;
}

// blocksStraightLine selects the expectation: a detour with at least three corners and some
// clearance, or a direct path with exactly two.
struct ObstacleCase {
    std::string name;
    NavObstacle obstacle;
    NavPoint start;
    NavPoint end;
    bool blocksStraightLine;
};

class NavMeshObstacleTest : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(NavMeshObstacleTest, PathStartsAtStartEndsAtTargetAndKeepsClearOfObstacle) {
    const ObstacleCase& c = GetParam();
    NavMesh mesh;
    mesh.AddFloor(FloorRect(-10, -10, 10, 10));
    mesh.AddObstacle(c.obstacle);

    const NavPath path = mesh.FindPath(c.start, c.end);

    // These two checks are fatal because the lines below read the first and last corner.
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 2u);
    // The first corner must equal the requested start exactly and not a point snapped to the mesh,
    // while the end gets a tolerance.
    EXPECT_EQ(path.corners.front().x, c.start.x);
    EXPECT_EQ(path.corners.front().y, c.start.y);
    EXPECT_EQ(path.corners.front().z, c.start.z);
    EXPECT_LT(Distance2D(path.corners.back(), c.end), 0.05f);
    EXPECT_NEAR(path.corners.back().y, 0.0f, 0.1f);
    if (c.blocksStraightLine) {
        EXPECT_GE(path.corners.size(), 3u);
        EXPECT_GT(Clearance(path.corners, c.obstacle), 0.1f);
    } else {
        EXPECT_EQ(path.corners.size(), 2u);
    }
}

// For BesideDiagonalWall the path follows z = x + 2.1, parallel to the wall and 2.1 / sqrt(2) =
// 1.48 m from its centre line. Less the half width of 0.25, that leaves about 1.23 m free. Turned
// the other way, the wall would cross the path 1.48 m from its centre, well within its half length
// of 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavMeshObstacleTest,
    ::testing::Values(
        ObstacleCase{"WallAcrossX", Wall(0, 0, 0.25f, 4), {-5, 0, 0}, {5, 0, 0}, true},
        ObstacleCase{"WallTurnedToLieAlongX", Wall(0, 0, 0.25f, 4, 90), {0, 0, -5}, {0, 0, 5}, true},
        ObstacleCase{"DiagonalWallCrossed", Wall(0, 0, 0.25f, 4, 45), {-5, 0, 5}, {5, 0, -5}, true},
        // Runs beside a wall turned clockwise toward +X; the same wall turned the other way would cut it.
        ObstacleCase{"BesideDiagonalWall", Wall(0, 0, 0.25f, 4, 45), {-4, 0, -1.9f}, {2, 0, 4.1f}, false},
        ObstacleCase{"OverheadBoxLetsWalkersUnder", Wall(0, 0, 1, 4, 0, 2.5f), {-5, 0, 0}, {5, 0, 0}, false}),
    [](const auto& info) { return info.param.name; });

// maxCorners is an upper bound. A value of 0 demands an empty path, while 1 leaves room for the
// start point alone.
struct FailureCase {
    std::string name;
    NavPoint start;
    NavPoint end;
    NavPathStatus status;
    std::size_t maxCorners;
};

class NavMeshFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(NavMeshFailureTest, UnreachableRequestsSayWhy) {
    const FailureCase& c = GetParam();
    NavMesh mesh;
    mesh.AddFloor(FloorRect(-10, -10, 10, 10));
    mesh.AddFloor(FloorRect(20, -2, 24, 2));  // an island nothing connects to

    const NavPath path = mesh.FindPath(c.start, c.end);

    EXPECT_EQ(path.status, c.status);
    EXPECT_LE(path.corners.size(), c.maxCorners);
    if (!path.corners.empty()) {
        EXPECT_EQ(path.corners.front().x, c.start.x);
    }
    if (c.status == NavPathStatus::Partial) {
        EXPECT_LT(path.corners.back().x, 10.0f);  // stops on the reachable floor, short of the island
        EXPECT_GT(path.corners.back().x, 9.0f);
    }
}

// A target on the island is on walkable ground, so the result is Partial and leads to the edge. A
// start or target with no floor nearby gives Failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshFailureTest,
    ::testing::Values(FailureCase{"TargetOnIsland", {0, 0, 0}, {22, 0, 0}, NavPathStatus::Partial, 2},
                      FailureCase{"TargetFarOutside", {0, 0, 0}, {100, 0, 100}, NavPathStatus::Failed, 1},
                      FailureCase{"TargetFarBelow", {0, 0, 0}, {0, -20, 0}, NavPathStatus::Failed, 1},
                      FailureCase{"StartFarOutside", {-60, 0, 0}, {0, 0, 0}, NavPathStatus::Failed, 0}),
    [](const auto& info) { return info.param.name; });

TEST(NavMeshFloorsTest, SwitchingAFloorOnConnectsRegionsAndRebuildsOnlyItsTiles) {
    NavMesh mesh;
    mesh.AddFloor(FloorRect(-30, -10, -2, 10));
    mesh.AddFloor(FloorRect(2, -10, 30, 10));
    // The bridge spans x from -3 to 3 and overlaps each floor by 1 m, so it joins them once
    // active. It is added switched off.
    const NavFloorId bridge = mesh.AddFloor(FloorRect(-3, -1, 3, 1), false);
    // Clears the work left by the three adds, so the later count covers the bridge's tiles alone.
    mesh.RebuildDirtyTiles();
    const int tiles = mesh.TileCount();
    const NavPoint west{-20, 0, 0};
    const NavPoint east{20, 0, 0};
    ASSERT_EQ(mesh.FindPath(west, east).status, NavPathStatus::Partial);

    mesh.SetFloorActive(bridge, true);
    EXPECT_TRUE(mesh.HasDirtyTiles());
    const int rebuilt = mesh.RebuildDirtyTiles();
    EXPECT_GE(rebuilt, 1);
    EXPECT_LE(rebuilt, 4);  // the bridge touches the four tiles around the origin only
    EXPECT_LT(rebuilt, tiles);
    EXPECT_FALSE(mesh.HasDirtyTiles());

    const NavPath path = mesh.FindPath(west, east);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_LT(Distance2D(path.corners.back(), east), 0.05f);
    // The bridge spans z from -1 to 1 and both ends lie at z = 0, so no corner has a reason to
    // leave that strip.
    for (const NavPoint& corner : path.corners) EXPECT_LT(std::abs(corner.z), 1.0f) << corner.x;

    mesh.SetFloorActive(bridge, false);
    // No explicit rebuild comes before this query, so FindPath itself has to take in the
    // switched-off bridge.
    EXPECT_EQ(mesh.FindPath(west, east).status, NavPathStatus::Partial);
    EXPECT_EQ(mesh.TileCount(), tiles);
}

TEST(NavMeshFloorsTest, QueriesSeeChangesWithoutAnExplicitRebuild) {
    NavMesh mesh;
    mesh.AddFloor(FloorRect(-10, -1, 10, 1));  // a corridor
    // The wall reaches 2 m to either side of the centre line and the corridor only 1 m, so no gap
    // is left to slip through.
    const NavObstacleId door = mesh.AddObstacle(Wall(0, 0, 0.25f, 2));
    ASSERT_EQ(mesh.FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Partial);

    mesh.DeleteObstacle(door);
    EXPECT_EQ(mesh.FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);

    const NavFloorId upper = mesh.AddFloor(FloorRect(-10, 5, 10, 7, 3.0f));
    EXPECT_NEAR(mesh.FindNearestPoint({0, 3.5f, 6})->y, 3.0f, 0.1f);
    mesh.DeleteFloor(upper);
    // At z = 6 the corridor, which ends at z = 1, is too far away to be found, so a result here
    // could only come from the deleted upper floor.
    EXPECT_FALSE(mesh.FindNearestPoint({0, 3.5f, 6}).has_value());
}

TEST(NavMeshQueryTest, NearestPointStaysOnWalkableGround) {
    NavMesh mesh;
    mesh.AddFloor(FloorRect(-10, -10, 10, 10));
    mesh.AddObstacle(Wall(0, 0, 1, 1));

    const auto above = mesh.FindNearestPoint({3, 1, 3});
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->x, 3.0f, 0.01f);
    EXPECT_NEAR(above->y, 0.0f, 0.1f);
    EXPECT_NEAR(above->z, 3.0f, 0.01f);

    const auto insideObstacle = mesh.FindNearestPoint({0.2f, 0, 0});
    ASSERT_TRUE(insideObstacle.has_value());
    // The box ends 1 m from its centre, but walkable ground starts further out, so the nearest
    // point must lie at least 1.15 m away along x or z.
    EXPECT_GE(std::max(std::abs(insideObstacle->x), std::abs(insideObstacle->z)), 1.15f);

    EXPECT_FALSE(mesh.FindNearestPoint({50, 0, 50}).has_value());
}

TEST(NavMeshQueryTest, EmptyMeshFindsNothing) {
    NavMesh mesh;
    EXPECT_TRUE(mesh.FindPath({0, 0, 0}, {1, 0, 1}).corners.empty());
    EXPECT_FALSE(mesh.FindNearestPoint({0, 0, 0}).has_value());
}

// SetFloorActive and the plain Delete calls throw on an unknown id. The IfPresent calls and
// IsFloorActive return false instead.
TEST(NavMeshIdsTest, UnknownIdsThrowOnlyForTheRequiringVerbs) {
    NavMesh mesh;
    const NavFloorId floor = mesh.AddFloor(FloorRect(-1, -1, 1, 1));
    const NavObstacleId obstacle = mesh.AddObstacle(Wall(0, 0, 0.1f, 0.1f));
    mesh.DeleteFloor(floor);
    mesh.DeleteObstacle(obstacle);

    EXPECT_THROW(mesh.SetFloorActive(floor, true), std::out_of_range);
    EXPECT_THROW(mesh.DeleteFloor(floor), std::out_of_range);
    EXPECT_THROW(mesh.DeleteObstacle(obstacle), std::out_of_range);
    EXPECT_FALSE(mesh.DeleteFloorIfPresent(floor));
    EXPECT_FALSE(mesh.DeleteObstacleIfPresent(obstacle));
    EXPECT_FALSE(mesh.IsFloorActive(floor));
    // A new shape never takes an old id.
    EXPECT_NE(mesh.AddFloor(FloorRect(-1, -1, 1, 1)), floor);
}

TEST(NavMeshSettingsTest, SettingsOutOfLimitsAreRejectedByName) {
    // Construction itself must throw, and the message must contain the field's name. ADD_FAILURE
    // records a failure without throwing, so the catch below does not swallow it.
    const auto expectRejected = [](NavMeshSettings settings, const std::string& field) {
        try {
            NavMesh mesh(settings);
            ADD_FAILURE() << field << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    };
    NavMeshSettings s;
    s.cellSize = 0;
    expectRejected(s, "cellSize");
    // Resetting to the defaults keeps the previous bad value from causing the next rejection.
    s = {};
    s.tileSizeCells = 4;
    expectRejected(s, "tileSizeCells");
    s = {};
    // Both fields are raised to 4096, 2^24 polygons in total, and the message must name maxTiles.
    s.maxTiles = 1 << 12;
    s.maxPolygonsPerTile = 1 << 12;
    expectRejected(s, "maxTiles");
    s = {};
    s.maxSearchNodes = 70000;
    expectRejected(s, "maxSearchNodes");
    s = {};
    s.maxTilesPerBox = 0;
    expectRejected(s, "maxTilesPerBox");

    NavMesh mesh;
    // A box with a zero half extent has no volume and is refused even under default settings.
    EXPECT_THROW(mesh.AddObstacle(Wall(0, 0, 0, 1)), std::invalid_argument);
}

TEST(NavMeshBoundsTest, BoxesTouchingTooManyTilesAreRefusedAndLeaveTheMeshAsItWas) {
    NavMeshSettings settings;
    settings.maxTilesPerBox = 4;
    NavMesh mesh(settings);
    mesh.AddFloor(FloorRect(1, 1, 14, 14));  // 2 x 2 tiles of 12.8 m with their borders: at the limit
    ASSERT_EQ(mesh.RebuildDirtyTiles(), 4);

    const float huge = 2147483648.0f;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // Selects AddFloor or AddObstacle for the box, while says is a fragment the error message
        // must contain.
        bool floor;
        NavBox box;
        const char* says;
    };
    // Tile borders lie at 12.8 and 25.6 m. A floor reaching x = 27 therefore spans three tiles in
    // x and two in z, which makes the 6 in the first message.
    const Case cases[] = {
        {"a floor one tile too wide", true, FloorRect(1, 1, 27, 14).box, "touches 6 navigation tiles"},
        {"a floor 2^31 m long", true, {{0, 0, 0}, {huge, 0.05f, 1}}, "navigation tiles"},
        {"an obstacle 2^31 m long", false, {{0, 0.5f, 0}, {huge, 0.5f, 1}}, "Obstacle box"},
        {"an endless floor", true, {{0, 0, 0}, {inf, 0.05f, 1}}, "too many"},
        {"a small floor beyond the grid", true, {{1e12f, 0, 0}, {1, 0.05f, 1}}, "too many"},
    };
    for (const Case& c : cases) {
        try {
            if (c.floor)
                mesh.AddFloor({c.box});
            else
                mesh.AddObstacle({c.box, 0.0f});
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        // The mesh was clean before the loop, so a dirty tile here would mean the refused box had
        // already changed something.
        EXPECT_FALSE(mesh.HasDirtyTiles()) << c.what;
    }
    EXPECT_EQ(mesh.FindPath({2, 0, 2}, {13, 0, 13}).status, NavPathStatus::Complete);
    EXPECT_EQ(mesh.TileCount(), 4);

    // A turned obstacle is measured by the ground rectangle it covers.
    EXPECT_THROW(mesh.AddObstacle(Wall(7, 7, 9, 0.1f, 45)), std::invalid_argument);
    // With a half length of 4 the turned wall covers about 4.1 to 9.9 on both axes, well inside
    // one tile.
    EXPECT_NO_THROW(mesh.AddObstacle(Wall(7, 7, 4, 0.1f, 45)));
}

}  // namespace
}  // namespace engine::nav
