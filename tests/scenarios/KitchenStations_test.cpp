/*
 * Boots a headless game in the test process, steps it frame by frame to chosen times, and
 * completes build spots directly instead of playing up to their payments. Level owns the temporary
 * save folder and the runner, while the tests find game objects through global lookups, so those
 * pointers may be used only while the Level is alive. One test follows food from the production
 * machine through the kitchen and checks the take-away table and its customer. The other compares
 * camera shots with the main camera's pose over the player.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runner.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/Player.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/ProductionMachine.h"
#include "game/stations/ProductionReport.h"
#include "game/stations/TakeOutTable.h"

using namespace engine;

namespace {

// The shipped first level, headless with no input, stepped by the test.
class Level {
public:
    explicit Level(double seconds)
        : dir_(std::filesystem::temp_directory_path() / ("restaurant-test-kitchen-" + std::to_string(::getpid()))),
          runner_(Options(seconds)) {
        runner_.Boot();
    }
    ~Level() { std::filesystem::remove_all(dir_); }

    bool Step() { return runner_.Step(); }
    double Now() { return runner_.App().GetTime().unscaledTime; }
    // The time is absolute, counted on the app's unscaled clock: RunUntil(40) after RunUntil(8)
    // adds 32 seconds. It stops on the first frame at or past that time, steps nothing if the time
    // has already passed, and returns false when the runner ends first.
    bool RunUntil(double seconds) {
        while (runner_.App().GetTime().unscaledTime < seconds)
            if (!runner_.Step()) return false;
        return true;
    }
    // Throws instead of returning null, so a wrong id ends the test with the id in its message.
    static BuildableObject& Spot(int id) {
        for (BuildableObject* build : SceneObject::FindObjectsOfType<BuildableObject>())
            if (build->BuildID == id) return *build;
        throw std::runtime_error("no build spot " + std::to_string(id));
    }
    // As a completed payment does.
    static void Build(int id) { Spot(id).BuildComplete(); }

private:
    // Runs while runner_ is still being initialised, so it may use dir_ but not runner_. Clearing
    // the folder first makes each Level start from an empty save, even after an earlier one with
    // the same process id.
    restaurant::RunOptions Options(double seconds) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        return restaurant::RunOptions::Parse(
            {"--headless", "--seconds", std::to_string(seconds), "--save-dir", (dir_ / "save").string()});
    }

    // Must stay declared before runner_: members are initialised in declaration order, and
    // Options() needs the path to build the runner's arguments.
    std::filesystem::path dir_;
    restaurant::Runner runner_;
};

}  // namespace

TEST(KitchenStations, TheFirstLevelsMachineKitchenAndTakeAwayTableProduceOnceBuilt) {
    Level level(120);
    ASSERT_TRUE(level.RunUntil(8));
    auto* machine = SceneObject::FindObjectOfType<ProductionMachine>();
    auto* kitchen = SceneObject::FindObjectOfType<ChefTable_Mutiple>();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_NE(TakeOutTable::Instance(), nullptr);
    TakeOutCustomer* customer = TakeOutCustomer::Instance();
    ASSERT_NE(customer, nullptr) << "the customer manager makes the take-away customer on its first frame";
    EXPECT_EQ(customer->GetTransform().Position().y, -10) << "parked until the table is built";

    // No frame is stepped between these builds and the check of the raw storage, so the full
    // output must come from the build itself and not from production.
    for (int id : {1131, 1154, 1153, 1171}) Level::Build(id);
    NormalStorage& raw = *machine->outputStorage;
    EXPECT_TRUE(raw.IsFull()) << "a built machine starts with a full output";
    EXPECT_EQ(raw.itemType, ItemType::Steak);

    // Carry four raw items to the kitchen by hand.
    auto& inputs = *kitchen->inputStorageGroup;
    // Leaves the machine's output four short, which is the gap the line has to refill by 40
    // seconds. The stock it started with is not counted as produced, hence exactly 4 Steak in the
    // report below.
    for (int i = 0; i < 4; ++i) inputs.Store(raw.Withdraw(), SingleStorageGroup::StorageMode::Random, 0);
    ASSERT_TRUE(level.RunUntil(40));
    EXPECT_TRUE(raw.IsFull()) << "the line refills the output";
    ProcessingChef& chef = *kitchen->processingChefList.at(0);
    EXPECT_TRUE(chef.ActiveChef());
    EXPECT_FALSE(kitchen->processingChefList.at(1)->ActiveChef()) << "level 1 has one cook";
    EXPECT_GE(chef.outputStorage->Count(), 3);
    EXPECT_EQ(chef.outputStorage->itemType, ItemType::Hamburger);
    EXPECT_GT(TakeOutTable::Instance()->storage->Count(), 5);
    // Holds only while nothing has been taken from the cook's output: the report counts what was
    // made, the storage what still lies there. The Fires check below rests on the same condition.
    EXPECT_EQ(ProductionReport::Count(ItemType::Hamburger), chef.outputStorage->Count());
    EXPECT_EQ(ProductionReport::Count(ItemType::Steak), 4) << "the line replaced what was carried away";
    EXPECT_EQ(ProductionReport::Count(ItemType::Fires), TakeOutTable::Instance()->storage->Count());

    ASSERT_TRUE(level.RunUntil(90));
    const Vec3 at = customer->GetTransform().Position();
    const Vec3 wait = SceneObject::Find("TakeOutPoints")->FindChild("Wait")->GetTransform().Position();
    EXPECT_NEAR(at.x, wait.x, 0.6) << "at the level's waiting place";
    EXPECT_NEAR(at.z, wait.z, 0.6);
    EXPECT_TRUE(customer->canReceiveFood) << "a minute after the level starts the customer orders";
    EXPECT_GE(customer->needCount, 10);
    EXPECT_LE(customer->needCount, 19);
}

// The build that opens a lock shows it with a camera shot: while the shot holds, the main camera stands
// above and behind the point as it stands over the player, and sees the point where it sees the player.
TEST(KitchenStations, ACameraShotLooksDownAtItsTargetAsTheMainCameraLooksAtThePlayer) {
    Level level(60);
    ASSERT_TRUE(level.RunUntil(8));
    auto* controller = Managers::CameraController();
    ASSERT_NE(controller, nullptr);
    Camera& camera = Camera::GetMain();
    // The reference pose is taken before the builds, because a shot moves this same main camera.
    const Vec3 player = SceneObject::FindObjectOfType<Player>()->Position();
    const Vec3 overPlayer = camera.GetTransform().Position() - player;
    const Vec3 playerInView = camera.WorldToViewportPoint(player);
    for (int id : {1131, 1161, 1154, 1153}) Level::Build(id);  // they and their stars open the investor's lock

    int held = 0;
    Vec3 last{};
    // Time since when the shot's target has stood still, or -1 while there is no shot or the
    // target moves.
    double since = -1;
    while (level.Now() < 40 && level.Step()) {
        SceneObject* target = controller->TutorialCameraTarget();
        if (!controller->IsSeqing() || !target) {
            since = -1;
            continue;
        }
        const Vec3 at = target->GetTransform().Position();
        // A target within 1e-4 of its place in the previous frame keeps its start time, or gets
        // the current time if it had none; a larger move resets it to -1. A target first found
        // still at 12.0 s is therefore measured from 12.9 s on.
        since = Vec3::Distance(at, last) < 1e-4f ? (since < 0 ? level.Now() : since) : -1;
        last = at;
        if (since < 0 || level.Now() - since < 0.9) continue;  // the glide and the rig's blend are done
        ++held;
        const Vec3 offset = camera.GetTransform().Position() - at;
        EXPECT_NEAR(offset.y, overPlayer.y, 0.1) << "above the point";
        EXPECT_NEAR(offset.z, overPlayer.z, 0.1) << "behind it";
        const Vec3 view = camera.WorldToViewportPoint(at);
        EXPECT_NEAR(view.x, playerInView.x, 0.02);
        EXPECT_NEAR(view.y, playerInView.y, 0.02) << "the point is where the player is seen";
        EXPECT_GT(view.z, 0);
        // One bad frame is enough; without the break, each later frame of the shot could report
        // the same failure again.
        if (HasFailure()) break;
    }
    // The expectations above run only inside a held shot, so without this check the test would
    // pass if no shot ever came.
    EXPECT_GT(held, 0) << "a shot held on its point";
}
