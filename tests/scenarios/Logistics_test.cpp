/*
 * Drives a headless run of the first level with scripted input and checks what the player carries,
 * where it stands and how a camera shot holds it. Constructing a LevelRun boots the level in its
 * own temporary directory; a test then alternates RunUntil, which moves the clock, with checks on
 * the live scene. The moments passed to RunUntil count from the start of the run and must fit the
 * input script, so changing one without the other breaks the positions. Finish plays out the
 * remaining seconds and returns the JSON report, so it comes after the stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "game/framework/CameraController.h"
#include "engine/data/Resources.h"
#include "game/framework/Managers.h"
#include "game/simulation/Player.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/NormalStorageTaking.h"
#include "game/stations/PlayerCarrier.h"

using namespace engine;

namespace {

std::filesystem::path Input(const std::string& name) {
    return std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/inputs" / name;
}

// A headless run of the first level that the test steps frame by frame.
class LevelRun {
public:
    // The process id in the directory name keeps test processes running at the same time out of
    // each other's saves.
    LevelRun(const std::string& name, const std::string& input, double seconds)
        : dir_(std::filesystem::temp_directory_path() /
               ("restaurant-test-" + name + "-" + std::to_string(::getpid()))),
          runner_(Options(input, seconds)) {
        runner_.Boot();
    }
    ~LevelRun() { std::filesystem::remove_all(dir_); }

    // Steps until the real time since start reaches `seconds`; false when the run ended first.
    bool RunUntil(double seconds) {
        // The clock is tested before each step, so the run halts on the first frame at or past the
        // given time, and a moment already passed returns true without a step.
        while (runner_.App().GetTime().unscaledTime < seconds)
            if (!runner_.Step()) return false;
        return true;
    }
    Json Finish() {
        while (runner_.Step()) {
        }
        runner_.Finish();
        std::ifstream in(dir_ / "r.json");
        return Json::parse(in);
    }

    // Looks the player up anew on each call, so no reference is kept here between frames. It
    // throws when there is none because a function returning a reference has no empty answer.
    Player& ThePlayer() {
        Player* player = SceneObject::FindObjectOfType<Player>();
        if (!player) throw std::runtime_error("no player in the level");
        return *player;
    }
    Vec3 PlayerAt() { return ThePlayer().Position(); }
    int Front() { return ThePlayer().FrontCarrier->Count(); }
    int Back() { return ThePlayer().backCarrier->Count(); }
    // A taking storage of the hand-over template under "Stations", stocked to its capacity.
    static void PlaceShelf(const char* name, Vec3 at, NormalStorageTaking::PlayerCarrierType carrier) {
        SceneObject& shelf = Resources::Current().Instantiate("Prefabs/Stations/TakingStorage", SceneObject::Find("Stations"));
        // Stored finds a shelf by this name among the children of "Stations".
        shelf.SetName(name);
        shelf.GetTransform().SetPosition(at);
        shelf.GetComponent<NormalStorageTaking>().takeCarrierType = carrier;
        // The items follow the storage's own item type, and the loop relies on each Store bringing
        // the storage closer to full.
        auto& storage = shelf.GetComponent<NormalStorage>();
        while (!storage.IsFull())
            storage.Store(&Managers::Resource().Create("Item/" + ItemTypeName(storage.itemType), &storage.BasePoint().Owner()));
    }
    // A missing station gives -1, which no real count equals, so a comparison fails with a telling
    // number; an empty station gives 0.
    static int Stored(const char* station) {
        SceneObject* object = SceneObject::Find("Stations")->FindChild(station);
        return object ? object->GetComponent<NormalStorage>().Count() : -1;
    }

private:
    // Runs while runner_ is still being initialised, so it may use dir_ but not the runner.
    // Clearing the directory first makes the run start without a save, and the fixed seed is the
    // same for each run.
    restaurant::RunOptions Options(const std::string& input, double seconds) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        return restaurant::RunOptions::Parse({"--headless", "--seconds", std::to_string(seconds), "--seed", "1", "--save-dir",
                                              (dir_ / "save").string(), "--report", (dir_ / "r.json").string(),
                                              "--input", Input(input).string()});
    }

    // Must stay declared before runner_: members are initialised in this order, and Options reads
    // dir_ to build the runner's arguments.
    std::filesystem::path dir_;
    restaurant::Runner runner_;
};

// Compares the ground position only and leaves the height out; a quarter of a metre absorbs the
// frame on which RunUntil happens to stop.
void ExpectNear(Vec3 p, float x, float z, const std::string& where) {
    EXPECT_NEAR(p.x, x, 0.25) << where;
    EXPECT_NEAR(p.z, z, 0.25) << where;
}

}  // namespace

TEST(Logistics, TheFirstLevelsRoundTakesHandsOverAndThrowsAway) {
    LevelRun run("logistics", "player-walk.txt", 36);
    ASSERT_TRUE(run.RunUntil(7.9));
    ExpectNear(run.PlayerAt(), 0, -4, "spawn");
    // Both shelves are placed while the player still stands at its spawn, ahead of the walk past
    // them.
    LevelRun::PlaceShelf("FoodShelf", {-10, 0, -6}, NormalStorageTaking::PlayerCarrierType::FrontCarrier);
    LevelRun::PlaceShelf("FoodShelfBack", {-13, 0, -6}, NormalStorageTaking::PlayerCarrierType::BackCarrier);
    EXPECT_EQ(run.Stored("FoodShelf"), 10);
    EXPECT_EQ(run.Stored("FoodShelfBack"), 10);
    EXPECT_EQ(run.Stored("HandOverStation"), 0);

    // Round the counter block: up to z = 0, left, down against the shelf (its solid stops the player
    // at its north face, inside the trigger area that hands over).
    ASSERT_TRUE(run.RunUntil(12.6));
    ExpectNear(run.PlayerAt(), -10, 0, "north of the counter block");
    EXPECT_EQ(run.Front(), 0);
    ASSERT_TRUE(run.RunUntil(17.9));
    ExpectNear(run.PlayerAt(), -10, -4.7f, "at the shelf's north face");
    EXPECT_EQ(run.Front(), 5) << "the front stack fills up to its capacity";
    EXPECT_EQ(run.Back(), 0) << "this shelf hands to the front stack only";
    // Ten were stocked and five fit in the front stack, so five remain.
    EXPECT_EQ(run.Stored("FoodShelf"), 5) << "what the player took has left the shelf";

    ASSERT_TRUE(run.RunUntil(20.9));
    ExpectNear(run.PlayerAt(), -13, -4.7f, "at the back shelf's north face");
    EXPECT_EQ(run.Front(), 5);
    EXPECT_EQ(run.Back(), 2) << "the back stack fills after the front one";

    ASSERT_TRUE(run.RunUntil(25.9));
    ExpectNear(run.PlayerAt(), -11.4f, 2, "at the hand-over station's west face");
    EXPECT_EQ(run.Back(), 0) << "the station takes from the back stack";
    EXPECT_EQ(run.Front(), 5) << "and leaves the front stack alone";
    // The same two items that were on the back stack at 20.9 s.
    EXPECT_EQ(run.Stored("HandOverStation"), 2);

    ASSERT_TRUE(run.RunUntil(34.4));
    ExpectNear(run.PlayerAt(), 11.8f, 0, "south of the trash can");
    EXPECT_EQ(run.Front(), 5) << "nothing is thrown away on the way";

    // Plays the last stretch from 34.4 s to 36 s, in which the player walks from z = 0 up to the
    // trash can.
    Json report = run.Finish();
    ASSERT_TRUE(report.contains("player"));
    EXPECT_NEAR(report["player"]["position"]["x"].get<double>(), 12, 0.25);
    EXPECT_NEAR(report["player"]["position"]["z"].get<double>(), 0.95, 0.25) << "held by the trash can's solid";
    EXPECT_EQ(report["player"]["carried"]["front"], 0) << "the trash can threw the front stack away";
    EXPECT_EQ(report["player"]["carried"]["back"], 0);
    EXPECT_EQ(LevelRun::Stored("HandOverStation"), 2) << "thrown items do not reach the station";
}

TEST(Logistics, ACameraShotFreezesThePlayerAndReleasesItAfterwards) {
    LevelRun run("focus", "player-hold.txt", 15);
    ASSERT_TRUE(run.RunUntil(9.0));
    CameraController* camera = Managers::CameraController();
    ASSERT_NE(camera, nullptr) << "the level's main camera carries the camera controller";
    bool focused = false, finished = false;
    // The callbacks write to the locals above by reference, so those must outlive the shot. One
    // second of glide and the 0.5 passed here, counted from 9.0 s, end at 10.5 s, which is why the
    // checks sit at 10.4 and 10.6.
    camera->Focus({-10, 0, -6}, 0.5f, 11, nullptr, [&] { focused = true; }, nullptr, [&] { finished = true; });
    ASSERT_EQ(camera->ActiveCameraType(), CameraType::Tutorial);
    // Taken before the next step, so movement in the very first frame of the shot would count too.
    const Vec3 frozenAt = run.PlayerAt();

    ASSERT_TRUE(run.RunUntil(10.2));
    EXPECT_TRUE(focused) << "the glide takes at least a second";
    EXPECT_FALSE(finished);
    ASSERT_TRUE(run.RunUntil(10.4));
    EXPECT_TRUE(camera->IsSeqing());
    EXPECT_LT((run.PlayerAt() - frozenAt).Length(), 0.05f) << "the joystick is held, yet the player stands";

    ASSERT_TRUE(run.RunUntil(10.6));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(camera->IsSeqing());
    EXPECT_EQ(camera->ActiveCameraType(), CameraType::Main);
    const Vec3 releasedAt = run.PlayerAt();
    ASSERT_TRUE(run.RunUntil(11.6));
    EXPECT_NEAR(run.PlayerAt().z - releasedAt.z, 3.0, 0.25) << "a second later the player walks on at 3 m/s";
}
