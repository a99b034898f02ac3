// Tiles kept in a cache file must give the same paths as tiles built afresh, and a change to the
// floors or obstacles must never be answered from a stale tile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestShapes.h"

namespace engine::nav {
namespace {

using test::FloorRect;
using test::Wall;

// Each test works with one cache file in a directory of its own. Path builds a new NavMesh on each
// call, so that file is all that carries over from one call to the next, and ExpectSame compares
// the result with a path found without a cache.
class NavTileCacheTest : public ::testing::Test {
protected:
    // The process id and the test name keep test processes running side by side, and the tests of
    // one run, from sharing a cache file.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("nav-tile-cache-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "level.navtiles";

    // Only the directory is made here. The cache file itself must not exist yet, because the first
    // test checks that a build creates it.
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A 30 x 30 m hall, optionally with a wall across it, and the path from one side to the other.
    static std::vector<NavPoint> Path(bool wall, const std::filesystem::path* cache) {
        NavMesh mesh;
        if (cache) mesh.UseTileCache(*cache);
        mesh.AddFloor(FloorRect(-15, -15, 15, 15));
        // The wall covers z -15 to 9 at x 0, so the only way across is the 6 m gap from z 9 to 15
        // and the path has to bend.
        if (wall) mesh.AddObstacle(Wall(0, -3, 0.5f, 12));
        return mesh.FindPath({-10, 0, 0}, {10, 0, 0}).corners;
    }

    // Coordinates are compared exactly, not within a tolerance. A failed size check leaves only
    // this helper, which keeps the loop from reading past the end of b.
    static void ExpectSame(const std::vector<NavPoint>& a, const std::vector<NavPoint>& b, const char* what) {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].x, b[i].x) << what << " corner " << i;
            EXPECT_EQ(a[i].y, b[i].y) << what << " corner " << i;
            EXPECT_EQ(a[i].z, b[i].z) << what << " corner " << i;
        }
    }
};

TEST_F(NavTileCacheTest, CachedTilesGiveTheSamePathsAndChangesAreBuiltAgain) {
    const std::vector<NavPoint> walled = Path(true, nullptr);
    const std::vector<NavPoint> open = Path(false, nullptr);
    ASSERT_GT(walled.size(), open.size()) << "the wall makes the path turn";

    ExpectSame(Path(true, &file), walled, "first build, filling the cache");
    ASSERT_TRUE(std::filesystem::exists(file));
    ExpectSame(Path(true, &file), walled, "from the cache");
    ExpectSame(Path(false, &file), open, "the wall removed: no stale tile");
    ExpectSame(Path(true, &file), walled, "the wall back");
}

TEST_F(NavTileCacheTest, AnUnreadableCacheFileIsIgnored) {
    const std::vector<NavPoint> walled = Path(true, nullptr);
    (void)Path(true, &file);
    // The size is taken once, from the first full file. resize_file can also lengthen a file, so
    // the later rounds are truncations only if the Path call before them wrote the file back.
    const auto size = std::filesystem::file_size(file);
    for (const std::uintmax_t keep : {std::uintmax_t{0}, std::uintmax_t{5}, size / 2, size - 1}) {
        std::filesystem::resize_file(file, keep);
        ExpectSame(Path(true, &file), walled, "after truncation");
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "not a tile cache at all";
    }
    ExpectSame(Path(true, &file), walled, "after garbage");
    // The garbage text is 23 bytes long, so a size above 100 can't come from it being left in
    // place.
    EXPECT_GT(std::filesystem::file_size(file), 100u) << "rewritten whole";
}

}  // namespace
}  // namespace engine::nav
