// The order of mowing and buying in the shipped first level: the grass tutorial mows Area1's lawn on
// its own, long before Area1's investor comes. Paying his zone afterwards keeps the lawn mown, and a
// restart neither regrows it nor replays the reveal of its tables.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/progression/LockObject.h"
#include "tests/scenarios/ZoneLevel.h"

namespace {

class ZoneOrder : public ZoneLevel {
protected:
    // The name becomes part of the save folder's path. Both starts in the test below use that one
    // folder, so the second picks up what the first saved.
    ZoneOrder() : ZoneLevel("zone-order") {}

    static engine::SceneObject* Area1Tables() { return engine::SceneObject::Find("SceneProps")->FindChild("Area1/Area1Tables"); }
    // Reads the saved step, with 0 for a key not yet written: 23 still counts as unfinished, 24
    // and above as done.
    static bool TutorialDone() { return PlayerPrefs::GetInt("TutorialKey_1_GrassLevel1_Tutorial1", 0) >= 24; }
};

TEST_F(ZoneOrder, ALawnTheTutorialMowedStaysMownWhenItsInvestorZoneIsPaidLater) {
    {
        // The runner lives in this block alone, so it is destroyed before the second one boots on
        // the same save folder.
        auto runner = Start(900, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/first-session.txt"});
        ASSERT_TRUE(WaitFor(*runner, 900, [] { return LevelStarted() && TutorialDone(); }));
        ASSERT_TRUE(Lawn()->IsClean()) << "the tutorial mowed Area1";
        BuildableObject& spot = *Spot(1181);
        // Level 0 with the cost label showing means the zone is on offer but unpaid, although its
        // lawn is already mown.
        ASSERT_EQ(spot.buildLevel, 0);
        ASSERT_TRUE(spot.costLabel->Owner().ActiveSelf()) << "the investor came during the tutorial and paid";
        // Taken after the tutorial's own mowing, so the later comparison sees just what the
        // payment sets off.
        const int cleared = ZoneStats::Current().zonesCleared;

        // Adding the full price makes the zone affordable whatever the tutorial left in the purse.
        Data::Currency().AddCash(spot.cost, "", "");
        PlayerBot bot(*runner);
        const engine::Vec3 label = spot.costLabel->GetTransform().Position();
        // Nothing here calls the purchase directly: the bot walks to within 0.25 of the label and
        // lets go of the joystick, and the payment has to follow from the player being there.
        ASSERT_TRUE(bot.WalkTo(label.x, label.z));
        ASSERT_TRUE(WaitFor(*runner, 20, [&] { return spot.buildLevel == 1; })) << "the player paid Area1's zone";
        // Three more seconds of game time let a late regrowth or reveal show up before the checks.
        bot.Wait(3);
        EXPECT_TRUE(Lawn()->IsClean());
        EXPECT_EQ(ObjectsLeft("Zone_Area1"), 0u) << "no lawn grows back";
        EXPECT_EQ(ZoneStats::Current().zonesCleared, cleared) << "no second completion";
        EXPECT_TRUE(Area1Tables()->ActiveSelf());
        EXPECT_EQ(Area1Tables()->GetTransform().LocalScale().x, 1) << "the reveal is not played again";
    }
    {
        auto runner = Start(30);
        ASSERT_TRUE(WaitFor(*runner, 60, [] { return LevelStarted(); }));
        PlayerBot(*runner).Wait(3);
        EXPECT_EQ(Spot(1181)->buildLevel, 1);
        EXPECT_TRUE(Lawn()->IsClean());
        EXPECT_EQ(ObjectsLeft("Zone_Area1"), 0u) << "nor at the next start";
        // Compared with 0 and not with the first run's count: loading an already clean zone must
        // not count as clearing it.
        EXPECT_EQ(ZoneStats::Current().zonesCleared, 0);
        EXPECT_TRUE(Area1Tables()->ActiveSelf());
    }
}

}  // namespace
