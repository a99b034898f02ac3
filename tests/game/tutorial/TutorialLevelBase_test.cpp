/*
 * Checks how a level tutorial walks through a list of named steps, saves its position and resumes
 * from it. A scripted tutorial stands in for a real level: its steps note that they ran, then wait
 * until the test sets a flag. Finishing a step saves the next index, reports the finished one and
 * starts the next, so a test alternates between setting the flag and ticking frames. Saved
 * positions are kept in the player preferences under a key that contains the tutorial's name.
 * Later tests cover the starting cash and its delayed collection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "game/simulation/Player.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"
#include "game/stations/MoneyBurst.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tutorial/TutorialLevelBase.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using GameTutorial::TutorialLevelBase;

// A level tutorial whose steps record that they ran and wait for the test to finish them.
class ScriptedTutorial : public TutorialLevelBase {
public:
    std::string name = "Scripted_Tutorial1";
    std::vector<std::string> ran;
    bool release = false;

    std::string TutorialName() const override { return name; }
    void StartTutorial() override {
        CheckStepNames();
        // A finished tutorial is saved as MaxStep + 1, so this guard keeps it from starting again.
        // With three entries MaxStep is 2 and the finished value is 3.
        if (TutorialStep() <= MaxStep()) StartStep(TutorialStep());
    }
    void Awake() override {
        TutorialLevelBase::Awake();
        for (const char* step : {"A", "B", "C"})
            RegisterStep(step, [this, step] { return Wait(step); });
        // The amount is read when the step runs, not when it is registered, so a test may set
        // burstAmount after the tutorial has been created.
        RegisterStep("Cash", [this] { return StartingCashBurst(burstAmount); });
    }
    double burstAmount = 0;

private:
    // The name is taken by value because a coroutine keeps its parameters in its own frame, and
    // the string must outlast the registering call. Recording comes before the wait, so ran also
    // lists steps that are still pending.
    engine::Task<void> Wait(std::string step) {
        ran.push_back(step);
        engine::Task<void> awaited0 = Until([this] { return release; });
        co_await awaited0;
        // Must be cleared before GoNext, which can start the next step at once. That step waits on
        // the same flag and would run straight through if it were still true.
        release = false;
        GoNext();
    }
};

class TutorialLevelTest : public ProgressionTest {
protected:
    // The object is inactive while the name and the list are filled in, so Awake runs on
    // activation with both in place. Calling it twice with one name gives two tutorials that share
    // a saved position, which is how a reload is imitated.
    ScriptedTutorial& MakeTutorial(std::vector<std::string> steps, const std::string& name = "Scripted_Tutorial1") {
        auto& o = engine::SceneObject::Create("Level_" + name);
        o.SetActive(false);
        auto& t = o.AddComponent<ScriptedTutorial>();
        t.name = name;
        t.StepNames = std::move(steps);
        o.SetActive(true);
        return t;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Tick(1.0f / 60);
    }
    engine::SceneObject& MakePlayer(engine::Vec3 at) {
        auto& o = engine::SceneObject::Create("Player");
        o.SetTag("Player");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::CapsuleCollider>();
        o.AddComponent<Player>();
        return o;
    }
};

// Follows a tutorial from an empty save to its end. Entry 0 is passed over, finishing A saves 2
// and finishing B saves 3.
TEST_F(TutorialLevelTest, AFreshGameStartsAtStepOneAndEveryHandOverIsSavedAndReportedWithTheFinishingStep) {
    auto design = std::make_shared<engine::LocalDesignAnalytics>("");
    app.SetService<engine::DesignAnalyticsClient>(design);
    ScriptedTutorial& t = MakeTutorial({"开始游戏", "A", "B"});
    EXPECT_EQ(t.SaveKey(), "TutorialKey_1_Scripted_Tutorial1");
    t.StartTutorial();
    EXPECT_EQ(t.TutorialStep(), 1) << "entry 0 never runs on a fresh game";
    EXPECT_EQ(t.ran, (std::vector<std::string>{"A"})) << "the first stretch runs inside the start";

    t.release = true;
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(t.SaveKey(), 0), 2);
    EXPECT_EQ(t.ran, (std::vector<std::string>{"A", "B"}));
    t.release = true;
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(t.SaveKey(), 0), 3) << "MaxStep + 1 once the last step is done";
    EXPECT_TRUE(t.IsComplete());

    std::vector<std::string> points;
    // The ids end in a time that differs from run to run, so they are cut at ":Time_" and the rest
    // is compared. The reported numbers are 1 and 2, the steps just finished, while the saved
    // values at those moments are 2 and 3.
    for (const std::string& id : design->RecentDesignEventIds())
        if (id.rfind("Tutorial_index:", 0) == 0) points.push_back(id.substr(0, id.find(":Time_")));
    EXPECT_EQ(points, (std::vector<std::string>{"Tutorial_index:World_1:Tutorial_1:Scripted_Tutorial1_1",
                                                "Tutorial_index:World_1:Tutorial_2:Scripted_Tutorial1_2"}));

    // A reload of a finished tutorial starts nothing.
    ScriptedTutorial& again = MakeTutorial({"开始游戏", "A", "B"});
    // The new tutorial reads 3 under the same key, which is past its last step.
    again.StartTutorial();
    EXPECT_TRUE(again.ran.empty());
}

// The saved 2 belongs to the first tutorial, which resumes at entry 2, "B". The second has another
// name and so another key, finds nothing there and begins at entry 1, "A".
TEST_F(TutorialLevelTest, ASavedStepResumesThereAndTutorialsOfOneRestaurantCountApart) {
    PlayerPrefs::SetInt("TutorialKey_1_Scripted_Tutorial1", 2);
    ScriptedTutorial& first = MakeTutorial({"开始游戏", "A", "B", "C"});
    ScriptedTutorial& second = MakeTutorial({"开始游戏", "A", "B"}, "Other_Tutorial1");
    first.StartTutorial();
    second.StartTutorial();
    EXPECT_EQ(first.ran, (std::vector<std::string>{"B"}));
    EXPECT_EQ(second.ran, (std::vector<std::string>{"A"}));
}

// Entry 1 matches no registered step. The tutorial moves on to entry 2 inside StartTutorial,
// without a frame in between, so a bad entry does not block the level.
TEST_F(TutorialLevelTest, AListEntryNamingNoStepIsLoggedAndSkipped) {
    ScriptedTutorial& t = MakeTutorial({"开始游戏", "Nothing", "A"});
    t.StartTutorial();
    EXPECT_EQ(t.ran, (std::vector<std::string>{"A"}));
    EXPECT_EQ(t.TutorialStep(), 2);
    EXPECT_TRUE(log->Contains("\"Nothing\""));
}

TEST_F(TutorialLevelTest, TheBuiltInStepsWaitOneFrameAndHandOver) {
    // A stored 0 is not the same as no stored value: it makes the tutorial begin at entry 0, where
    // a fresh game begins at 1. Neither of the first two names is registered by ScriptedTutorial,
    // so both come from the base class.
    PlayerPrefs::SetInt("TutorialKey_1_Scripted_Tutorial1", 0);
    ScriptedTutorial& t = MakeTutorial({"开始游戏", "空步骤", "A"});
    t.StartTutorial();
    EXPECT_EQ(t.TutorialStep(), 0);
    Frames(1);
    EXPECT_EQ(t.TutorialStep(), 1);
    Frames(1);
    EXPECT_EQ(t.TutorialStep(), 2);
    EXPECT_EQ(t.ran, (std::vector<std::string>{"A"}));
}

// The starting cash: a shortfall is thrown as bills, nothing is thrown for none, and the step hands
// over once the wallet holds the level's starting cash.
TEST_F(TutorialLevelTest, AStartingBurstOfNothingOrLessIsNotThrownAndTheStepHandsOverOnTheNextFrame) {
    const double starting = Config::SundryConfig().InitialCash();
    for (double amount : {0.0, -25.0}) {
        SCOPED_TRACE(amount);
        // Written on each pass, because the previous one left its saved position at 2 and the cash
        // step would be skipped.
        PlayerPrefs::SetInt("TutorialKey_1_Scripted_Tutorial1", 1);
        // Adds the difference to the wanted total, so the wallet holds starting + 25 whatever it
        // held before. On the second pass the difference is 0.
        Data::Currency().AddCash(starting + 25 - Data::Currency().Cash(), "Money_Gain", "Test");
        ScriptedTutorial& t = MakeTutorial({"开始游戏", "Cash", "A"});
        t.burstAmount = amount;
        t.StartTutorial();
        EXPECT_EQ(engine::SceneObject::Find("burst"), nullptr);
        Frames(1);
        EXPECT_EQ(t.TutorialStep(), 2);
        EXPECT_DOUBLE_EQ(Data::Currency().Cash(), starting + 25) << "nothing is taken away";
        // The tutorial is still waiting in step "A", so it is removed before the next pass creates
        // another under the same key.
        engine::SceneObject::Destroy(&t.Owner());
        Frames(1);
    }
}

// Cash is checked at 3, 5 and 10 s. It must be 0 at first, then the full amount, and must not grow
// after that.
TEST_F(TutorialLevelTest, TheBurstIsCollectedLateForAPlayerWhoWalkedAwayAndOnlyOnce) {
    const double starting = Config::SundryConfig().InitialCash();
    MakePlayer({0, 0, 0});
    ScriptedTutorial& t = MakeTutorial({"开始游戏", "Cash", "A"});
    t.burstAmount = starting;
    t.StartTutorial();
    // Moved before the first frame, so the player is already out of reach when the bills come down
    // and only the delayed collection can pay.
    engine::SceneObject::FindWithTag("Player")->GetTransform().SetPosition({30, 0, 30});
    Frames(60 * 3);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 0) << "not yet: the player left before the bills landed";
    Frames(60 * 2);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), starting) << "collected 4 s after the burst";
    EXPECT_EQ(t.TutorialStep(), 2);
    Frames(60 * 5);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), starting);
}

// The player stands where the bills land and has the 30 within 2 s. The delayed collection falls
// due in the 3 s that follow, when the burst has already paid out, and it must add nothing.
TEST_F(TutorialLevelTest, ALateCollectionLeavesABurstThePlayerAlreadyCollected) {
    MakePlayer({0, 0, 0});
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({0, 0, 0}, 2);
    burst.Burst(3, 30, {0, 0, 0}, 2, 0, 360);
    engine::StartRoutine(GameTutorial::TutorialHelper::LateToCollectMoneyBurst(&burst));
    Frames(60 * 2);
    ASSERT_DOUBLE_EQ(Data::Currency().Cash(), 30) << "the player standing in it took it";
    Frames(60 * 3);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 30) << "no second payment";
}

// The value 2 shows that the flags compare with 1 and do not treat every non-zero number as true.
TEST_F(TutorialLevelTest, TheOrderCustomerFlagsReadOnlyAStoredOneAsTrue) {
    for (int stored : {0, 1, 2}) {
        PlayerPrefs::SetInt("TutorialOrderBuild", stored);
        PlayerPrefs::SetInt("CreateTutorialOrderCustomerDone", stored);
        EXPECT_EQ(Tutorial::IsTutorialOrderBuildCompolete(), stored == 1);
        EXPECT_EQ(Tutorial::CreateTutorialOrderCustomerDone(), stored == 1);
    }
}

}  // namespace
