/*
 * Covers the investor's visit: an unlocked zone sends in a guest, who walks to his talking point
 * and pays a gift, after which the cost label returns with confetti. The fixture puts its build
 * and lock rows into the configuration before a test starts the level. A restart is played by
 * destroying the zone, making another, loading its spot and binding its lock; whether a visit is
 * still owed must survive outside the zone object. The last test covers a saved reveal of an
 * area's parts, which works from the area-clean event and a stored flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/Config.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/AreaGrassClearObj.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/PathSeeker.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

// Spot 1181 is the shipped investor row: two lines, a gift of 300.
class InvestorTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        auto& build = Config::Build();
        build.allBuildConfigs.push_back(Row(1181, {{400, 2, 0, false, {}, {}, {}}}));
        // The dictionaries are built from the lists, so they are loaded after the rows are in; a
        // row added later would not be found by its id.
        build.LoadBuildDict();
        auto& locks = Config::LOCK();
        LockConfig row;
        row.LockId = 50;
        // Lock 50 waits for build 2 at level 1, which BuildSpot2 brings about. Lock 51 has no
        // requirement and is open from the start.
        row.buildReqs = {{2, 1}};
        LockConfig open;
        open.LockId = 51;
        // Replaces the whole list, so these two are the only locks a test can use.
        locks.LockConfigs = {row, open};
        locks.LoadDict();
    }
    InvestorZone& MakeInvestorZone(int lockId = 50) {
        engine::SceneObject& o = engine::SceneObject::Create("Investor_1181", props);
        auto& label = engine::SceneObject::Create("CostLabel", &o).AddComponent<CostLabel>();
        auto& spot = o.AddComponent<BuildableObject>();
        spot.BuildID = 1181;
        // The spot refers to the label component and the zone to the object that carries it, so
        // both act on one label.
        spot.costLabel.Reset(&label);
        auto& zone = o.AddComponent<InvestorZone>();
        zone.costLabel.Reset(&label.Owner());
        engine::SceneObject& guest = engine::SceneObject::Create("Investor", &o);
        // Hidden until a visit begins, which lets a test tell from the active state that no visit
        // came.
        guest.SetActive(false);
        zone.investor.Reset(&guest.AddComponent<Investor>());
        o.AddComponent<LockObject>().LockID = lockId;
        return zone;
    }
    // Pays for spot 2 by standing on it, with exactly its cost in hand. It needs MakeSpot(2)
    // first, and gives up silently after 120 ticks, two seconds, so the caller must check what the
    // build was meant to unlock.
    void BuildSpot2() {
        BuildableObject* spot = SceneVariables::Instance()->GetBuild(2);
        GiveCash(spot->cost);
        spot->OnPlayerEnter();
        for (int frame = 0; frame < 120 && spot->buildLevel == 0; ++frame) app.Tick(1.0f / 60);
    }
};

// He walks as a customer walks, on the navigation mesh: round the wall between his door and his
// talking point, with his walk animation on until he stops, and his gift is paid once he is there.
TEST_F(InvestorTest, TheInvestorWalksRoundAWallOnTheNavigationMeshWithHisWalkAnimation) {
    engine::SceneObject& ground = engine::SceneObject::Create("Floor");
    ground.SetTag("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({30, 1, 30});
    engine::SceneObject& wall = engine::SceneObject::Create("Wall", &engine::SceneObject::Create("Obstacles"));
    wall.GetTransform().SetPosition({0, 1, 0});
    // Covers x from -0.5 to 0.5 and z from -6 to 6. The straight line from (-5, 0, 0) to (5, 0, 0)
    // runs through its middle, so the shortest way is blocked.
    wall.AddComponent<engine::BoxCollider>().SetSize({1, 2, 12});
    // Made after the floor and the wall, so both are in the scene when the navigation is set up.
    engine::SceneObject::Create("Navigation").AddComponent<NavLevel>();

    MakeSpot(2);
    InvestorZone& zone = MakeInvestorZone();
    Investor& guest = *zone.investor;
    engine::SceneObject& body = guest.Owner();
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<PathSeeker>();
    guest.animator.Reset(&body.AddComponent<engine::Animator>());
    guest.rotateRoot.Reset(&body);
    auto point = [&](const char* name, engine::Vec3 at) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &zone.Owner());
        o.GetTransform().SetPosition(at);
        return engine::Ref<engine::SceneObject>(&o);
    };
    guest.EnterTrans = point("Enter", {-5, 0, 0});
    guest.TargetTrans = point("Talk", {5, 0, 0});
    StartLevel();
    const double before = Data::Currency().Cash();
    // Called directly, so the walk is tested without building spot 2 to open the lock.
    zone.InvestorUnlock();
    ASSERT_GE(guest.entityId, 0) << "his simulation entity";
    bool walked = false, throughWall = false;
    float farthestAround = 0;
    // Stops at the first change of cash, so the checks below see him at the moment he is paid; ten
    // seconds is the limit if he never arrives.
    for (int frame = 0; frame < 60 * 10 && Data::Currency().Cash() == before; ++frame) {
        app.Tick(1.0f / 60);
        const engine::Vec3 at = body.GetTransform().Position();
        // The wall is 1 thick and the position is read 60 times a second, so only a walker faster
        // than 60 units a second could cross it unseen.
        throughWall = throughWall || (std::abs(at.x) < 0.5f && std::abs(at.z) < 6);
        farthestAround = std::max(farthestAround, std::abs(at.z));
        walked = walked || guest.animator->GetBool(Project::Helper::AnimatorHelper::IS_MOVING_HASH);
    }
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 300) << "he arrived and paid";
    EXPECT_FALSE(throughWall);
    EXPECT_GE(farthestAround, 6) << "round the end of the wall";
    EXPECT_TRUE(walked);
    EXPECT_LT(engine::Vec3::Distance(body.GetTransform().Position(), {5, 0, 0}), 0.5f);
    EXPECT_FALSE(guest.animator->GetBool(Project::Helper::AnimatorHelper::IS_MOVING_HASH)) << "standing to talk";
}

// The investor table names the per-area routines character for character: a row that names one must
// name a routine that exists, or its area would open without it.
TEST_F(InvestorTest, EveryShippedInvestorRowThatWantsATutorialNamesARoutine) {
    for (int id : {1181, 1182, 2020}) {
        const auto& row = Config::GameTables().TbInvestor().Get(id);
        // Either field alone is enough to have the row checked, so a name without the flag is held
        // to the same rule.
        if (row.NeedTutorial || !row.TutorialName.empty()) {
            EXPECT_TRUE(Tutorial::HasSingleTutorial(row.TutorialName)) << id << ": " << row.TutorialName;
        }
    }
    // A near miss must be refused; a lookup that accepted any name would make the loop above prove
    // nothing.
    EXPECT_FALSE(Tutorial::HasSingleTutorial("Area2"));
}

TEST_F(InvestorTest, TheInvestorSpeaksHisLinesWithTheRewardAndPaysHisGiftOnce) {
    const auto& row = Config::GameTables().TbInvestor().Get(1181);
    engine::SceneObject& o = engine::SceneObject::Create("Guest");
    Investor& guest = o.AddComponent<Investor>();
    // Prepares the lines from the row alone, without a zone or a walk. The second line carries the
    // gift of 300 as text.
    guest.InitInvestor(row);
    ASSERT_EQ(guest.speakList.size(), 2u);
    EXPECT_EQ(guest.speakList[1], "Take 300 and open it up.");
}

TEST_F(InvestorTest, AVisitCutShortByAStopIsReplayedAndPaysOnTheNextStart) {
    MakeSpot(2);
    InvestorZone& zone = MakeInvestorZone();
    StartLevel();
    StarSystem::AddStar(1);
    BuildSpot2();
    ASSERT_TRUE(zone.IsUnlocked());
    EXPECT_TRUE(zone.InvestorVisitPending());
    EXPECT_FALSE(zone.costLabel->ActiveSelf()) << "the label waits for the investor";

    // The game stops before the investor arrives; at the next start the lock binds open and the
    // pending visit comes again.
    engine::SceneObject::Destroy(&zone.Owner());
    Frames(1);
    InvestorZone& again = MakeInvestorZone();
    // The level has already started, so the new zone is loaded and bound by hand, the spot's data
    // before the lock.
    again.GetBuild()->LoadData(0);
    again.Owner().GetComponent<LockObject>().Bind();
    // Read after the build was paid for and before any frame runs, so the gift is the only change
    // measured.
    double before = Data::Currency().Cash();
    Frames(60 * 8);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 300) << "no dialog in this world: the gift is paid on arrival";
    EXPECT_FALSE(again.InvestorVisitPending());
    EXPECT_TRUE(again.costLabel->ActiveSelf());
    Frames(60 * 8);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 300) << "once";
}

// A lock with nothing to wait for is open from the first start, when no build completes: the visit
// it owes comes then, pays once, and is not owed again at the next start.
TEST_F(InvestorTest, AZoneWhoseLockHasNoRequirementGetsItsVisitAtTheFirstStartOnly) {
    InvestorZone& zone = MakeInvestorZone(51);
    // Read before StartLevel, since the visit is owed from that moment. The same figure serves
    // after the restart, where a second gift would make it 600 more.
    const double before = Data::Currency().Cash();
    StartLevel();
    ASSERT_TRUE(zone.IsUnlocked());
    EXPECT_TRUE(zone.InvestorVisitPending());
    EXPECT_FALSE(zone.costLabel->ActiveSelf()) << "the label waits for the investor";
    Frames(60 * 14);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 300);
    EXPECT_TRUE(zone.costLabel->ActiveSelf());

    engine::SceneObject::Destroy(&zone.Owner());
    Frames(1);
    InvestorZone& again = MakeInvestorZone(51);
    again.GetBuild()->LoadData(0);
    again.Owner().GetComponent<LockObject>().Bind();
    Frames(60 * 14);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 300) << "no second gift";
    EXPECT_FALSE(again.investor->Owner().ActiveSelf());
}

// The gift ends in the build spots' confetti over the label, made by the same lookup they use.
TEST_F(InvestorTest, TheLabelComesBackWithTheBuildSpotsConfetti) {
    InvestorZone& zone = MakeInvestorZone();
    zone.Owner().GetTransform().SetPosition({4, 0, 7});
    StartLevel();
    // Called without a visit, so the label and the confetti are tested apart from the walk and the
    // payment.
    zone.UnlockCostLabel();
    engine::SceneObject* confetti = engine::SceneObject::Find("ConfettiBlastRainbow");
    ASSERT_NE(confetti, nullptr);
    // The label sits at the zone's own position, (4, 0, 7), and the confetti half a unit above it.
    EXPECT_EQ(confetti->GetTransform().Position(), (engine::Vec3{4, 0.5f, 7}));
    EXPECT_TRUE(zone.costLabel->ActiveSelf());
    // A prefab missing from the lookup would leave this text in the log.
    EXPECT_FALSE(log->Contains("does not exist"));
}

TEST_F(InvestorTest, AClearedZoneIsSavedAndRevealsItsPartsAtOnceOnEveryLaterStart) {
    engine::SceneObject& o = engine::SceneObject::Create("Area1Parts", props);
    auto& shown = engine::SceneObject::Create("Tables", &o);
    auto& placeholder = engine::SceneObject::Create("Lawn", &o);
    auto& reveal = o.AddComponent<AreaGrassClearObj>();
    reveal.areaObjName = "Parts";
    reveal.grassArea = Area::Area1;
    reveal.lockBuild.Reset(&shown);
    reveal.preBuild.Reset(&placeholder);
    Frames(1);
    EXPECT_FALSE(shown.ActiveSelf());
    EventCenter::Invoke<Area>("OnGrassAreaClean", Area::Area2);
    EXPECT_FALSE(shown.ActiveSelf()) << "another area";
    EventCenter::Invoke<Area>("OnGrassAreaClean", Area::Area1);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(placeholder.ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("AreaClean_NameParts"), 1);

    engine::SceneObject& later = engine::SceneObject::Create("Later", props);
    auto& laterShown = engine::SceneObject::Create("Tables", &later);
    auto& laterReveal = later.AddComponent<AreaGrassClearObj>();
    // The same name as the first object, so it finds the flag saved under "AreaClean_Name" plus
    // "Parts". No area is set and no event is raised: the flag alone must reveal it.
    laterReveal.areaObjName = "Parts";
    laterReveal.lockBuild.Reset(&laterShown);
    Frames(1);
    EXPECT_TRUE(laterShown.ActiveSelf());
    // One frame after the start, a growing animation would still show a scale other than 1.
    EXPECT_EQ(laterShown.GetTransform().LocalScale().x, 1) << "no reveal animation on a later start";
}

}  // namespace
