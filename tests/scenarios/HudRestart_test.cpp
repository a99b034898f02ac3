// The HUD after a cold start of a saved game: the shipped game is played to a few stars and quit,
// then started again on the same save, and the HUD shows what the save holds from the first frame
// after the level load on, whichever of the dialog root and the level loader wakes first.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/MainPanel.h"
#include "game/ui/StarCell.h"
#include "tests/support/HeadlessLevel.h"

using engine::Json;

namespace {

class HudRestart : public HeadlessLevel {
protected:
    HudRestart() : HeadlessLevel("hud-restart") {}

    std::string Script(const std::string& name, const std::string& text) {
        const auto file = dir_ / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // The lines of a shipped script before `seconds`.
    static std::string ShippedUntil(const char* script, double seconds) {
        std::ifstream in(std::string(RESTAURANT_SOURCE_DIR "/tests/data/inputs/") + script);
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && std::stod(line) < seconds) text += line + "\n";
        return text;
    }
    // "stars within the level/the level's span" of the stored count and level, as the cell reads.
    static std::string StoredStarText() {
        if (StarSystem::IsMax()) return "";
        const int low = StarSystem::GetLevelStarReq(StarSystem::CurLevel() - 1);
        return std::to_string(StarSystem::StarCount() - low) + "/" +
               std::to_string(StarSystem::GetLevelStarReq(StarSystem::CurLevel()) - low);
    }
    static MainPanel& Hud() { return *engine::SceneObject::FindObjectOfType<MainPanel>(); }
    static int StoredLevel(int level) { return PlayerPrefs::GetInt("LevelKey_Level" + std::to_string(level), 1); }
};

}  // namespace

// Four stars of building raise the first restaurant to star level 2; after a restart the cell shows
// that level and the stars within it, and the next star counts on from there.
TEST_F(HudRestart, TheStarCellShowsTheSavedStarLevelAndCountsOnFromIt) {
    int savedStars = 0, savedLevel = 0;
    {
        auto runner = Start(34, {"--input", Script("build.txt", ShippedUntil("clear-zones.txt", 30))});
        Finish(*runner);
        savedStars = StarSystem::StarCount();
        savedLevel = StarSystem::CurLevel();
        ASSERT_GE(savedLevel, 2) << "the builds raise the star level (" << savedStars << " stars)";
    }
    auto runner = Start(8, {"--input", Script("again.txt", "0 call tutorial 0\n5 call stars 1\n")});
    RunFor(*runner, 4.5);
    ASSERT_TRUE(LevelStarted());
    StarCell& cell = *Hud().starCell;
    EXPECT_EQ(StarSystem::StarCount(), savedStars);
    EXPECT_EQ(cell.curLevel_show, savedLevel);
    EXPECT_EQ(cell.txt_level->text, std::to_string(savedLevel));
    EXPECT_EQ(cell.txt_star->text, StoredStarText());

    const Json report = Finish(*runner);
    EXPECT_EQ(StarSystem::StarCount(), savedStars + 1);
    EXPECT_EQ(report["hud"]["starLevel"], StoredLevel(1));
    EXPECT_EQ(report["hud"]["starText"], StoredStarText()) << "the star after the restart counts within the saved level";
    EXPECT_LE(cell.fill->FillAmount(), 1.0f);
    EXPECT_LT(cell.fill->FillAmount(), 0.999f) << "a level not yet passed shows a part-filled bar";
}

// A cold start into the second restaurant with no stars there: any level but the first shows the
// upgrade group once the level has loaded, and the star cell reads that restaurant's own stars.
TEST_F(HudRestart, AColdStartIntoTheSecondRestaurantShowsTheUpgradeGroupAtOnce) {
    {
        auto runner = Start(14, {"--input", Script("travel.txt", "0 call tutorial 0\n2 call stars 30\n3 call restaurant 2\n")});
        Finish(*runner);
        ASSERT_EQ(PlayerPrefs::GetInt("CurrentRestaurantData", 1), 2) << "the world map's travel is stored";
    }
    auto runner = Start(5, {"--input", Script("again.txt", "0 call tutorial 0\n")});
    const Json report = Finish(*runner);
    ASSERT_TRUE(engine::Application::Current().Scenes().FindLoaded("LEVEL_2") != nullptr);
    EXPECT_EQ(StarSystem::StarCount(), 0);
    EXPECT_FLOAT_EQ(Hud().btnCanvasGroup->alpha, 1) << "shown on the second restaurant without a star";
    EXPECT_EQ(report["hud"]["starLevel"], StoredLevel(2));
    EXPECT_EQ(report["hud"]["starText"], StoredStarText());
}
