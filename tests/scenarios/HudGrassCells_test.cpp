// The HUD's grass cells in the shipped first level. The floor-grass bar fills with the grass growing on
// the opened floors and blinks its red bar once the grass needs cutting; the start area's zone cell
// shows while the first tutorial still has the start area ahead and stays away without the tutorial.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/Managers.h"
#include "game/framework/UIBase.h"
#include "game/framework/UIManager.h"
#include "tests/support/HeadlessLevel.h"

namespace {

class HudGrassCells : public HeadlessLevel {
protected:
    HudGrassCells() : HeadlessLevel("hud-grass") {}

    static engine::SceneObject& HudPart(const char* path) {
        engine::SceneObject* part = Managers::UI().MainPanel()->Owner().FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    std::string Script(const char* text) {
        const std::filesystem::path path = dir_ / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(HudGrassCells, TheFloorGrassBarFillsAsTheGrassGrowsAndBlinksRedOnceItNeedsCutting) {
    // Four stars switch the floor grass on; without the tutorial nothing holds it back.
    auto runner = Start(900, {"--input", Script("0 call tutorial 0\n6 call stars 4\n")});
    ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
    InLoopGrassManager* grass = InLoopGrassManager::Instance();
    ASSERT_NE(grass, nullptr);
    engine::SceneObject& cell = HudPart("GrassCells/LoopGrassCell");
    auto& fill = HudPart("GrassCells/LoopGrassCell/Fill").GetComponent<engine::Image>();
    engine::SceneObject& red = HudPart("GrassCells/LoopGrassCell/RedBar");
    EXPECT_TRUE(cell.ActiveInHierarchy()) << "floor grass is on in the game's settings";
    EXPECT_FALSE(HudPart("GrassCells/OriginalGrassCell").ActiveSelf()) << "no tutorial asks for the zone cell";

    float lastFill = fill.FillAmount(), halfwayAt = -1;
    bool followed = true, fell = false, redEarly = false;
    ASSERT_TRUE(RunUntil(*runner, 900, [&] {
        // The bar reads the height in its own frame update: at most one growth step behind.
        followed = followed && std::abs(fill.FillAmount() - grass->grassGrowValue) <= grass->grassGrowFactor + 1e-5f;
        fell = fell || fill.FillAmount() < lastFill;
        lastFill = fill.FillAmount();
        if (halfwayAt < 0 && lastFill >= 0.5f) halfwayAt = static_cast<float>(runner->App().GetTime().time);
        redEarly = redEarly || (red.ActiveSelf() && !grass->grassNeedCut);
        return grass->grassNeedCut;
    })) << "the floor grass grows full";
    EXPECT_TRUE(followed) << "the bar shows the grass height";
    EXPECT_FALSE(fell) << "the bar only rises while the grass grows";
    EXPECT_GT(halfwayAt, 0) << "it passed half way";
    EXPECT_FALSE(redEarly) << "no red bar while the grass still grows";

    PlayerBot bot(*runner);
    bot.Wait(0.1);
    EXPECT_GE(fill.FillAmount(), 0.99f);
    ASSERT_TRUE(red.ActiveSelf()) << "the red bar shows once the grass needs cutting";
    auto& redImage = red.GetComponent<engine::Image>();
    bool faded = false, back = false;
    bot.Wait(2.5, [&] {
        faded = faded || redImage.color.a < 0.1f;
        back = back || (faded && redImage.color.a > 0.9f);
        return false;
    });
    EXPECT_TRUE(faded) << "the red bar fades";
    EXPECT_TRUE(back) << "and comes back: it blinks";
}

TEST_F(HudGrassCells, TheFirstTutorialShowsTheStartAreaCellOnAFreshGame) {
    auto runner = Start(3);
    ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
    PlayerBot(*runner).Wait(0.5);
    EXPECT_TRUE(HudPart("GrassCells/OriginalGrassCell").ActiveInHierarchy()) << "the start area is still ahead";
}

}  // namespace
