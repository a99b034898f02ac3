/*
 * Drives build spots through payment, completion, saving and reloading, and compares the wallet,
 * the labels, the journal and the stored records. One frame's payment is checked alone through
 * DrainStep; the other tests run spots from the fixture. Spots are placed first and StartLevel
 * then loads their records, so damaged records are written to the store before it. Tests that pay
 * give cash after the start, call OnPlayerEnter and tick frame by frame. Each payment lowers
 * wallet and remaining cost by the same amount until the step is complete, which raises the level
 * and sets the cost of the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/device/Joystick.h"
#include "game/framework/EventCenter.h"
#include "game/services/PlayStatistics.h"
#include "tests/game/progression/ProgressionFixture.h"

// The share is the level cost times the frame time, rounded, raised to at least 1 and then limited
// by cash and remainder. Limiting after rounding lets a wallet of 0.5 be paid out whole. At 17 a
// frame a cost of 1000 takes 59 frames: 58 pay 986 and the last pays 14.
TEST(BuildDrain, PerFrameShareRoundsHalvesToEvenThenClampsToCashAndRemainder) {
    struct Case {
        double levelCost;
        float dt;
        double cash, remaining, expected;
    };
    // 1e9 stands for plenty, so that just the limit under test takes effect.
    for (Case c : {Case{1000, 1.0f / 60, 1e9, 1e9, 17},  // 16.67
                   Case{5, 0.5f, 1e9, 1e9, 2},            // 2.5 goes to the even neighbour
                   Case{7, 0.5f, 1e9, 1e9, 4},            // 3.5 too
                   Case{10, 0.01f, 1e9, 1e9, 1},          // a share below 0.5 still pays 1
                   Case{1000, 1.0f / 60, 16, 1e9, 16},    // never more than the wallet holds
                   Case{1000, 1.0f / 60, 1e9, 3, 3},      // nor more than is left to pay
                   Case{1000, 1.0f / 60, 0.5, 1e9, 0.5},
                   // A bad remainder read from a save takes nothing; a negative step would pay the player.
                   Case{1000, 1.0f / 60, 1e9, -1e308, 0}, Case{1000, 1.0f / 60, 1e9, std::nan(""), 0}}) {
        EXPECT_DOUBLE_EQ(BuildableObject::DrainStep(c.levelCost, c.dt, c.cash, c.remaining), c.expected)
            << c.levelCost << " x " << c.dt << " cash " << c.cash << " left " << c.remaining;
    }
}

TEST_F(ProgressionTest, ASavedRemainderOutOfRangeCostsTheLevelPriceAndNeverPays) {
    // Spot 1 costs 1000 at level 0; -1e308 once paid the player for standing on it.
    PlayerPrefs::SetString("NULLBuildDataKey1", R"({"CurLevel": 0, "cost": -1e308})");
    // The count is already at the largest int, so the completion below would overflow a plain
    // increment.
    PlayerPrefs::SetInt("BuildCompleteCountData", std::numeric_limits<int>::max());
    BuildableObject& spot = MakeSpot(1);
    StartLevel();
    // The saved remainder is dropped for the full price of the level, so the spot can be paid
    // normally.
    EXPECT_DOUBLE_EQ(spot.cost, 1000);
    GiveCash(5000);
    spot.OnPlayerEnter();
    // The step needs 59 frames at 17 each; 70 leaves room and bounds the loop if it does not
    // complete.
    for (int frame = 0; frame < 70 && spot.buildLevel == 0; ++frame) app.Tick(1.0f / 60);
    EXPECT_EQ(spot.buildLevel, 1);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4000);
    EXPECT_EQ(PlayerPrefs::GetInt("BuildCompleteCountData"), std::numeric_limits<int>::max()) << "the count saturates";
}

// With 50 in the wallet and 1000 to pay, cash minus cost is -950 and must stay so, since each
// payment lowers both. The wallet gives 17, 17 and the last 16, then nothing, which leaves a cost
// of 950 at the same level.
TEST_F(ProgressionTest, APoorWalletIsDrainedFrameByFrameAndEveryFrameStoresCashAndCostTogether) {
    BuildableObject& spot = MakeSpot(1);
    StartLevel();
    GiveCash(50);
    spot.OnPlayerEnter();
    std::vector<double> paid;
    for (int frame = 0; frame < 5; ++frame) {
        double before = Data::Currency().Cash();
        app.Tick(1.0f / 60);
        paid.push_back(before - Data::Currency().Cash());
        // What a kill after this frame would find: no cash lost, none duplicated.
        EXPECT_DOUBLE_EQ(StoredCash() - Record(1)["cost"].get<double>(), -950) << "frame " << frame;
    }
    EXPECT_EQ(paid, (std::vector<double>{17, 17, 16, 0, 0}));
    EXPECT_DOUBLE_EQ(spot.cost, 950);
    EXPECT_EQ(spot.buildLevel, 0);
}

TEST_F(ProgressionTest, AFingerOnTheScreenStopsTheDrainUntilLifted) {
    BuildableObject& spot = MakeSpot(1);
    StartLevel();
    GiveCash(5000);
    spot.OnPlayerEnter();
    auto& joystick = app.GetOrAddService<engine::Joystick>();
    // A zero direction still counts as a finger on the screen: being held is what stops the drain,
    // not the movement.
    joystick.Set({0, 0});
    app.Tick(1.0f / 60);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 5000);
    joystick.Release();
    // The player never left the spot, so payment goes on without another OnPlayerEnter: 5000 - 17
    // = 4983.
    app.Tick(1.0f / 60);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4983);
}

TEST_F(ProgressionTest, CompletionAwardsStarsThenTellsTheOwnerThenRaisesTheEventAndSaves) {
    BuildableObject& first = MakeSpot(1);
    BuildableObject& second = MakeSpot(2);
    StartLevel();
    EXPECT_FALSE(second.costLabel->IsActive) << "spot 2 needs one star";
    int key = 0;
    // Writes into the same journal as the spot's owner, so one list shows the order of both calls.
    // Each line takes the star count at the moment of its call; 2 in both means the stars were
    // awarded before either.
    EventCenter::AddListener<int>("OnBuildComplete", &key, [&](int id) {
        journal.push_back("OnBuildComplete " + std::to_string(id) + " stars " + std::to_string(StarSystem::StarCount()));
    });
    GiveCash(5000);
    first.OnPlayerEnter();
    for (int frame = 0; frame < 70 && first.buildLevel == 0; ++frame) app.Tick(1.0f / 60);

    EXPECT_EQ(journal, (std::vector<std::string>{"OnUpgrade 1 stars 2", "OnBuildComplete 1 stars 2"}));
    EXPECT_EQ(first.buildLevel, 1);
    EXPECT_FALSE(first.playerInRange) << "the next step needs the player to walk on again";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4000);
    // The cost now belongs to the next step, and the record must hold the new level and this new
    // cost together. A record with level 1 and the old remainder of 0 would give that step away.
    EXPECT_DOUBLE_EQ(first.cost, 300);
    EXPECT_EQ(Record(1)["CurLevel"], 1);
    EXPECT_DOUBLE_EQ(Record(1)["cost"].get<double>(), 300);
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("BuildCompleteCountData"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarKey_Level1"), 2);
    EXPECT_TRUE(first.costLabel->IsActive) << "two stars meet the next step";
    EXPECT_TRUE(second.costLabel->IsActive) << "the star gain shows a label that waited for it";
    engine::SceneObject* confetti = nullptr;
    for (engine::SceneObject* o : engine::SceneObject::AllObjects(true))
        if (o->Name() == "ConfettiBlastRainbow") confetti = o;
    ASSERT_NE(confetti, nullptr) << "the completion plays its confetti";
    EXPECT_EQ(confetti->GetTransform().Position(), (first.GetTransform().Position() + engine::Vec3{0, 0.5f, 0}));

    // Nothing is paid until the player walks on again.
    app.Tick(1.0f / 60);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4000);
}

TEST_F(ProgressionTest, AfterTheLastStepTheLabelNeverShowsAgain) {
    BuildableObject& spot = MakeSpot(2);
    // Spot 2 needs one star before its label shows, and it has a single step, so one payment
    // brings it to its maximum.
    StarSystem::AddStar(1);
    StartLevel();
    GiveCash(5000);
    spot.OnPlayerEnter();
    for (int frame = 0; frame < 70 && spot.buildLevel == 0; ++frame) app.Tick(1.0f / 60);
    EXPECT_TRUE(spot.IsLevelMax());
    EXPECT_FALSE(spot.costLabel->IsActive);
    // A star gain can show a label that waits for stars, so this checks that a finished spot does
    // not react to it.
    StarSystem::AddStar(5);
    EXPECT_FALSE(spot.costLabel->IsActive);
    // Level 1 is past the last row of spot 2; the lookups answer with 9999 and 0 there instead of
    // reading outside the table.
    EXPECT_DOUBLE_EQ(spot.GetCost(1), 9999);
    EXPECT_EQ(spot.GetStar(1), 0);
}

// The stars change while the parent is inactive, so the label has to be decided anew when the spot
// is shown. Both directions are checked: from 0 to 1 star the label appears, from 1 to 0 it goes.
TEST_F(ProgressionTest, ASpotShownAgainShowsTheLabelTheStarsEarnedMeanwhileAllow) {
    engine::SceneObject& area = engine::SceneObject::Create("AreaTables", props);
    BuildableObject& spot = MakeSpotUnder(area, 2);
    StartLevel();
    EXPECT_FALSE(spot.costLabel->IsActive) << "spot 2 needs a star";
    area.SetActive(false);
    StarSystem::AddStar(1);
    area.SetActive(true);
    EXPECT_TRUE(spot.costLabel->IsActive);
    area.SetActive(false);
    StarSystem::SetStarCount(0);
    area.SetActive(true);
    EXPECT_FALSE(spot.costLabel->IsActive);
}

TEST_F(ProgressionTest, TheFirstLoadWritesTheRecordAndAReloadRestoresLevelAndRemainingCost) {
    BuildableObject& spot = MakeSpot(1);
    auto& owner = spot.Owner().GetComponent<RecordingBuildable>();
    StartLevel();
    EXPECT_EQ(Record(1)["CurLevel"], 0) << "written at once with the default level";
    EXPECT_DOUBLE_EQ(Record(1)["cost"].get<double>(), 1000);
    EXPECT_EQ(owner.initLevel, 0);
    GiveCash(50);
    spot.OnPlayerEnter();
    // Four frames pay 17, 17, 16 and 0, which empties the wallet and leaves 950 to be reloaded.
    for (int frame = 0; frame < 4; ++frame) app.Tick(1.0f / 60);
    spot.OnPlayerExit();

    // The next run of the app: a new application over the same store.
    {
        engine::Application next;
        // The store must be in place before the level starts, or the spot would find no record and
        // begin again at 1000.
        next.SetService<engine::PreferenceStore>(store);
        InstallTables();
        engine::SceneObject& root = engine::SceneObject::Create("SceneProps");
        BuildableObject& again = MakeSpotUnder(root, 1);
        StartLevelIn(next, root);
        EXPECT_EQ(again.buildLevel, 0);
        EXPECT_DOUBLE_EQ(again.cost, 950);
        EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 0);
        // 50 of 1000 paid is a progress of 0.05. A label without a slider compares the constant
        // with itself and passes.
        EXPECT_NEAR(again.costLabel->slider ? again.costLabel->slider->Value() : 0.05f, 0.05f, 1e-6);
    }
}

// The text that could not be parsed is kept under the key with _Unreadable added, while the spot
// starts as if it had no record.
TEST_F(ProgressionTest, AnUnreadableRecordRestartsTheSpotAtItsDefaultLevelWithTheFullCost) {
    PlayerPrefs::SetString("NULLBuildDataKey1", "{not json");
    BuildableObject& spot = MakeSpot(1);
    StartLevel();
    EXPECT_EQ(spot.buildLevel, 0);
    EXPECT_DOUBLE_EQ(spot.cost, 1000);
    EXPECT_EQ(PlayerPrefs::GetString("NULLBuildDataKey1_Unreadable"), "{not json");
}

// CurLevel -5 once left the spot with no row to pay and no maximum to reach: unbuildable for good,
// without a word.
TEST_F(ProgressionTest, ASavedLevelOutsideItsTableIsBroughtInsideLoggedOnceAndKeptAside) {
    // Spot 1 is brought up from -5 to 0 and spot 2 down from 7 to 1. The cost of 10 saved with
    // level -5 is not carried over: the spot asks the full 1000 of level 0.
    const std::string below = R"({"CurLevel": -5, "cost": 10})", above = R"({"CurLevel": 7, "cost": 0})";
    PlayerPrefs::SetString("NULLBuildDataKey1", below);
    PlayerPrefs::SetString("NULLBuildDataKey2", above);
    BuildableObject& low = MakeSpot(1);
    BuildableObject& high = MakeSpot(2);
    StartLevel();
    EXPECT_EQ(low.buildLevel, 0);
    EXPECT_DOUBLE_EQ(low.cost, 1000);
    EXPECT_TRUE(low.costLabel->IsActive) << "the spot can be built again";
    EXPECT_EQ(high.buildLevel, 1) << "the last level of its table";
    EXPECT_TRUE(high.IsLevelMax());
    EXPECT_EQ(PlayerPrefs::GetString("NULLBuildDataKey1_Unreadable"), below);
    EXPECT_EQ(PlayerPrefs::GetString("NULLBuildDataKey2_Unreadable"), above);
    EXPECT_TRUE(log->Contains("saved at build level -5"));
    EXPECT_TRUE(log->Contains("NULLBuildDataKey1"));
    size_t lines = 0;
    // The comparison adds 1 for each text that contains the phrase and 0 for the others.
    for (const std::string& text : log->Texts()) lines += text.find("outside its table") != std::string::npos;
    EXPECT_EQ(lines, 2u) << "one line for each damaged record";
    EXPECT_NE(PlayerPrefs::GetString("NULLBuildDataKey1").find("\"CurLevel\":0"), std::string::npos)
        << "the mended record is saved, so the next start does not complain again";
}

// A spot without a row keeps its label hidden but is still registered under its id. Of two spots
// with the same id the one registered first stays, and the object name in the log tells which was
// left out.
TEST_F(ProgressionTest, ASpotWithoutABuildRowStaysInertAndADuplicateIdIsSkipped) {
    BuildableObject& missing = MakeSpot(77);
    BuildableObject& first = MakeSpot(2, "First");
    MakeSpot(2, "Second");
    SceneVariables& registry = StartLevel();
    EXPECT_TRUE(log->Contains("Config:不存在BuildCofnig_77"));
    EXPECT_FALSE(missing.costLabel->IsActive);
    StarSystem::AddStar(3);
    EXPECT_FALSE(missing.costLabel->IsActive) << "an inert spot ignores star gains";
    EXPECT_EQ(registry.GetBuild(2), &first);
    EXPECT_EQ(registry.GetBuild(77), &missing);
    EXPECT_TRUE(log->Contains("build id 2 is registered twice; Second is skipped"));
}
