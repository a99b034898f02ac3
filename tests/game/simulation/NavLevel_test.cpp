/*
 * Builds a small walkable level that also holds two boxes of absurd length, then checks that each
 * is logged and skipped while the rest still yields a usable mesh. The objects are created first
 * and NavLevel is added last, because adding it does the building and the log is read with no
 * frame in between.
 */
#include "game/simulation/NavLevel.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

class NavLevelTest : public SimulationTest {
protected:
    // Places a box by its centre; a null parent makes it a root object.
    engine::SceneObject& Box(const char* name, engine::SceneObject* parent, engine::Vec3 at, engine::Vec3 size) {
        engine::SceneObject& object = engine::SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
};

// One object 2^31 m long used to make the load build millions of tiles; it is reported by its path
// and scene and left out, and the rest of the level stays walkable.
TEST_F(NavLevelTest, AnAbsurdlyLargeFloorOrObstacleIsReportedAndLeftOut) {
    const float huge = 2147483648.0f;
    Box("Floor", nullptr, {0, -0.5f, 0}, {20, 1, 20}).SetTag("Ground");
    Box("Runway", nullptr, {0, -0.5f, 0}, {huge, 1, 2}).SetTag("Ground");
    engine::SceneObject& obstacles = engine::SceneObject::Create("Obstacles");
    engine::SceneObject& group = engine::SceneObject::Create("Kitchen", &obstacles);
    Box("Wall", &group, {0, 1, -2}, {1, 2, 16});
    Box("Fence", &group, {0, 1, 9}, {huge, 2, 0.2f});

    NavLevel& level = engine::SceneObject::Create("Navigation").AddComponent<NavLevel>();

    EXPECT_TRUE(log->Contains("Navigation floor 'Runway' in ")) << testing::PrintToString(log->Texts());
    EXPECT_TRUE(log->Contains("Navigation obstacle 'Obstacles/Kitchen/Fence' in "))
        << testing::PrintToString(log->Texts());
    EXPECT_TRUE(log->Contains("Untitled")) << "the scene the object came from is named";
    // Exactly two errors: one for each oversized box and none for the sane floor and wall.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);

    engine::nav::NavMesh& mesh = level.System().Mesh();
    const engine::nav::NavPath path = mesh.FindPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(path.status, engine::nav::NavPathStatus::Complete);
    // A straight line has two corners, so more than two means that the path bends round the wall.
    EXPECT_GT(path.corners.size(), 2u) << "the sane wall still stands in the way";
    // A low tile count shows that the mesh covers the 20 by 20 floor and was not stretched along
    // the runway.
    EXPECT_LE(mesh.TileCount(), 9);
}

}  // namespace
