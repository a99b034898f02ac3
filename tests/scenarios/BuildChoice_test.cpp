// The grill bar of the first level, played from an empty save by tests/data/inputs/build-choice.txt:
// each paid step opens the build-choice dialog, which holds the player and has no way out but a pick;
// the pick brings the stars and the save; the extra choice at the last level is taken by video. A
// restart on the save shows the same looks, bonus and report.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject_Scelect.h"
#include "game/progression/StarSystem.h"
#include "game/stations/ProcessingTable.h"
#include "game/ui/ChooseNewBuildPanel.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

// The macro and the path are adjacent string literals joined at compile time, so
// RESTAURANT_SOURCE_DIR has to expand to a quoted literal.
const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/build-choice.txt";

class BuildChoice : public HeadlessLevel {
protected:
    BuildChoice() : HeadlessLevel("build-choice") {}

    static BuildableObject_Scelect* Spot() {
        for (auto* spot : SceneObject::FindObjectsOfType<BuildableObject_Scelect>(true))
            if (spot->BuildID == 1191) return spot;
        return nullptr;
    }
    // Null while there is no UI manager or when the loaded panel is of another type, so a wait can
    // poll it from the first frame.
    static ChooseNewBuildPanel* Dialog() {
        UIManager* ui = Managers::TryUI();
        return ui ? dynamic_cast<ChooseNewBuildPanel*>(ui->TryGetLoaded("ChooseNewBuildPanel")) : nullptr;
    }
    // A closing dialog already counts as gone, so a wait for !DialogShown() ends when the closing
    // starts, not when it finishes.
    static bool DialogShown() { return Dialog() && Dialog()->IsShow() && !Dialog()->IsClosing(); }
    // Needs the spot to exist. A look that is missing, switched off or under a hidden parent reads
    // as not shown.
    static bool LookShown(const std::string& name) {
        SceneObject* look = Spot()->Owner().FindChild("Table/" + name);
        return look && look->ActiveInHierarchy();
    }
};

}  // namespace

TEST_F(BuildChoice, EachStepEndsInAPickAndTheExtraChoiceGivesTheLargestBonus) {
    // Declared outside the block because the report must outlive the first runner to be compared
    // with the restart's.
    Json first;
    {
        auto runner = Start(36, {"--input", kScript});
        ASSERT_TRUE(RunUntil(*runner, 20, [] { return LevelStarted() && Spot() && DialogShown(); })) << "the first step's dialog";
        BuildableObject_Scelect& spot = *Spot();
        ChooseNewBuildPanel& dialog = *Dialog();
        EXPECT_EQ(spot.buildLevel, 1);
        EXPECT_FALSE(dialog.close_btn->Owner().ActiveSelf()) << "no close button on a normal choice";
        EXPECT_EQ(dialog.level_txt->text, "Level 1");
        // Read after the payment and before the pick, so the one star gained later can be put down
        // to the pick alone.
        const int starsAtPay = StarSystem::StarCount();
        const Vec3 held = ThePlayer().Position();
        const double openedAt = runner->App().GetTime().unscaledTime;
        // Without this bound the stand-still check below could pass with no joystick push during
        // the dialog, and would prove nothing.
        EXPECT_LT(openedAt, 14.6) << "the script pushes the joystick north from 14.6 s while the dialog shows";

        ASSERT_TRUE(RunUntil(*runner, 20, [] { return !DialogShown(); }));
        EXPECT_LT((ThePlayer().Position() - held).Length(), 0.05f) << "the player stood still while it was shown";
        EXPECT_EQ(StarSystem::StarCount(), starsAtPay + 1) << "the free look's star comes with the pick";
        EXPECT_TRUE(LookShown("Look1_Plain"));

        ASSERT_TRUE(RunUntil(*runner, 28, [] { return DialogShown() && Dialog()->IsMaxChoice(); })) << "the extra choice";
        EXPECT_EQ(spot.buildLevel, 2);
        EXPECT_TRUE(Dialog()->close_btn->Owner().ActiveSelf());
        EXPECT_FALSE(Dialog()->buildCellList[0]->Owner().ActiveSelf()) << "the extra choice is never free";
        // Finish plays the rest of the script, including the video pick, so the look and the bonus
        // are checked after it, while the runner still keeps the scene alive.
        first = Finish(*runner);
        EXPECT_TRUE(LookShown("Look2_Grand")) << "the look taken by video";
        EXPECT_FALSE(spot.levelMaxCostLabel->IsActive) << "the extra label is gone for good";
        EXPECT_EQ(spot.Owner().GetComponent<ProcessingTable>().GetItemPriceMultiple(), 35);
    }
    ASSERT_EQ(first["progression"]["buildChoices"].size(), 1u);
    const Json& entry = first["progression"]["buildChoices"][0];
    EXPECT_EQ(entry["buildID"], 1191);
    EXPECT_EQ(entry["level"], 2);
    // One index per level: level 1 keeps 0 (Look1_Plain) and level 2 holds 1 (Look2_Grand). Had
    // the extra choice been appended, there would be three entries.
    EXPECT_EQ(entry["choices"], Json::parse("[0, 1]")) << "the extra choice replaced the last level's";
    EXPECT_EQ(entry["extraChoice"], true);
    EXPECT_EQ(entry["priceBonus"], 35);

    // No input script this time, so the looks and the bonus can come from the save alone.
    auto again = Start(8);
    Json second = Finish(*again);
    EXPECT_EQ(second["progression"]["buildChoices"], first["progression"]["buildChoices"]);
    EXPECT_TRUE(LookShown("Look2_Grand"));
    EXPECT_FALSE(LookShown("Look2_Plain"));
    EXPECT_EQ(Spot()->Owner().GetComponent<ProcessingTable>().GetItemPriceMultiple(), 35);
    EXPECT_FALSE(Spot()->levelMaxCostLabel->IsActive);
}
