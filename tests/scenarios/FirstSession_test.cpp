// The first level's grass tutorial in the running game, played from an empty save by a player who does
// what it shows (tests/support/TutorialPlayer.h). The game is killed at three steps and restarted on the
// same save; the recorded first session replays the whole tutorial.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/LineComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/Counter_Marvok.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialGrassLevel1.h"
#include "game/tutorial/TutorialHelper.h"
#include "tests/support/HeadlessLevel.h"
#include "tests/support/TutorialPlayer.h"

namespace {

using GameTutorial::TutorialGrassLevel1;

constexpr const char* kStepKey = "TutorialKey_1_GrassLevel1_Tutorial1";

class FirstSession : public HeadlessLevel {
protected:
    FirstSession() : HeadlessLevel("first-session") {}

    static TutorialGrassLevel1* Level() { return tutorial_player::Level(); }
    static int Step() { return tutorial_player::Step(); }
    static Counter_Marvok* TheCounter() {
        engine::SceneObject* spot = engine::SceneObject::Find("SceneProps")->FindChild("StartArea/Build_1131");
        return spot ? spot->TryGetComponent<Counter_Marvok>() : nullptr;
    }
    static bool PlayerFrozen() {
        auto& food = Project::GamePlay::FoodWorld::Instance();
        return food.world->Has<Project::GamePlay::Ecs::StopMove>(food.playerEntityId);
    }

    // Plays as the tutorial guides until it reaches `step`, claiming the dialogs that hold the player;
    // false when it does not within `seconds` of game time.
    static bool PlayUntil(restaurant::Runner& runner, int step, double seconds) {
        PlayerBot bot(runner);
        bot.onStep = [&runner] { ClaimDialogs(runner); };
        const double until = runner.App().GetTime().time + seconds;
        while (Step() < step) {
            if (runner.App().GetTime().time > until) return false;
            tutorial_player::PlayOnce(bot);
        }
        return true;
    }
    // Level-up and investor dialogs are claimed, the lawn's instant-clear offer declined; at most a
    // press a second, as a press during a dialog's closing would start the closing again.
    static void ClaimDialogs(restaurant::Runner& runner) {
        static double last = -1;
        const double now = runner.App().GetTime().unscaledTime;
        if (now >= last && now - last < 1) return;
        auto& events = runner.App().GetOrAddService<engine::EventSystem>();
        for (const char* button : {"btn_Get", "btn_next", "btn_close"})
            if (events.ClickButtonNamed(button)) {
                last = now;
                return;
            }
    }
};

TEST_F(FirstSession, ANewSaveIsGuidedStepByStepAndAKilledGameResumesAtItsStep) {
    {
        auto runner = Start(3600);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr; }));
        EXPECT_EQ(Step(), 1);
        ASSERT_TRUE(PlayUntil(*runner, 4, 120)) << "stopped at step " << Step();
        EXPECT_EQ(TheCounter()->Level(), 1);
    }  // killed: the runner is dropped between two frames, without the quit path
    {
        auto runner = Start(3600);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr && Step() > 0; }));
        EXPECT_EQ(Step(), 4) << "resumed at the table step";
        PlayerBot(*runner).Wait(1);
        EXPECT_FALSE(engine::SceneObject::FindObjectOfType<GameTutorial::RestaurantDoor>()->DoorsShown())
            << "the door was opened before";
        ASSERT_TRUE(PlayUntil(*runner, 7, 240)) << "stopped at step " << Step();
    }
    {
        auto runner = Start(3600);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr && Step() > 0; }));
        EXPECT_EQ(Step(), 7) << "resumed at the trash step";
        ASSERT_TRUE(PlayUntil(*runner, 11, 300)) << "stopped at step " << Step();
    }
    {
        auto runner = Start(3600);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr && Step() > 0; }));
        EXPECT_EQ(Step(), 11) << "resumed at the counter's upgrade";
        EXPECT_TRUE(TheCounter()->isInit) << "the counter is serving again from step 6 on";
        EXPECT_FALSE(engine::SceneObject::Find("TutorialWall") == nullptr) << "the wall stands until step 13";
        ASSERT_TRUE(PlayUntil(*runner, 12, 300)) << "the upgrade's label is shown and paid: stopped at step " << Step();
        // and on to the end of the tutorial
        ASSERT_TRUE(PlayUntil(*runner, Level()->MaxStep() + 1, 900)) << "stopped at step " << Step();
        EXPECT_TRUE(tutorial_player::Done());
    }
}

// The recorded first session presses only what a player presses and ends with the tutorial done; the
// game started again on that save still reports the finished tutorial.
TEST_F(FirstSession, TheRecordedFirstSessionPlaysTheWholeTutorialAndALaterLoadReportsItDone) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart of the finished save" : "the recorded session");
        auto runner = restart ? Start(10) : Start(600, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/first-session.txt"});
        const engine::Json report = Finish(*runner);
        ASSERT_TRUE(report.contains("tutorial")) << "the report holds the tutorial";
        const engine::Json& tutorial = report["tutorial"];
        EXPECT_EQ(tutorial["level"], 1);
        EXPECT_EQ(tutorial["name"], "GrassLevel1_Tutorial1");
        EXPECT_EQ(tutorial["step"], 24);
        EXPECT_EQ(tutorial["done"], true);
    }
}

// A customer the tutorial follows may leave (or be ended) before the awaited state: the step ends and
// gives back the player, the camera and the arrow.
TEST_F(FirstSession, TheFollowStepEndsWhenItsCustomerIsGoneAndReleasesThePlayerAndTheCamera) {
    auto runner = Start(600);
    PlayerPrefs::SetInt(kStepKey, 16);
    ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr && Step() == 16 && TheCounter()->isInit; }));
    PlayerBot bot(*runner);
    bot.Wait(1);
    const int customer = GameTutorial::TutorialHelper::CreateFirstCustomer(*TheCounter(), 3, 4);
    ASSERT_GE(customer, 0);
    auto* link = EcsWorld().TryGet<Project::GamePlay::Ecs::Customer>(customer);
    ASSERT_TRUE(link && link->customer);
    Tutorial::Instance()->SetTutorialOrderCustomer(link->customer.Get());
    bot.Wait(1);
    EXPECT_TRUE(PlayerFrozen());
    EXPECT_TRUE(Managers::CameraController()->IsAiming());
    EXPECT_EQ(Step(), 16);

    Project::Helper::EcsComponentHelper::CustomerHelper::DisableCustomer(customer, link->customer.Get());
    bot.Wait(1.5);
    EXPECT_EQ(Step(), 17);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_FALSE(Managers::CameraController()->IsAiming());
    EXPECT_EQ(Tutorial::Instance()->TutorialOrderCustomer(), nullptr);
}

// The first customer joins the end of the line; past the line's last point it is sent to that point
// and the fault is logged.
TEST_F(FirstSession, AFirstCustomerBeyondTheLinePointsGoesToTheLastOne) {
    auto runner = Start(600);
    PlayerPrefs::SetInt(kStepKey, 7);
    ASSERT_TRUE(RunUntil(*runner, 60, [] { return Level() != nullptr && TheCounter()->isInit; }));
    Counter_Marvok& counter = *TheCounter();
    auto& line = EcsWorld().Get<Project::GamePlay::Ecs::LineUp>(counter.EntityId());
    const size_t points = line.linePoints.size();
    int last = -1;
    while (EcsWorld().Get<Project::GamePlay::Ecs::LineUp>(counter.EntityId()).CustomerIds.size() <= points)
        last = GameTutorial::TutorialHelper::CreateFirstCustomer(counter, 3, 4);
    ASSERT_GE(last, 0);
    PlayerBot(*runner).Wait(20);
    const engine::Vec3 at = EcsWorld().Get<Project::GamePlay::Ecs::Customer>(last).customer->Owner().GetTransform().Position();
    const engine::Vec3 end = counter.linePoints.back()->GetTransform().Position();
    EXPECT_LT(engine::Vec3::Distance({at.x, 0, at.z}, {end.x, 0, end.z}), 1.0f);
}

}  // namespace
