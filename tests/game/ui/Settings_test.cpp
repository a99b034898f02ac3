/*
 * Tests the sound, music and vibration settings from storage up to the dialog. The first tests use
 * GameSetting directly and compare it with the integers in PlayerPrefs and with the events it
 * raises. The later ones open the settings panel under a real UI root, where flipping a cell's
 * toggle must reach the same stored keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/task/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/ui/GameSetting.h"
#include "game/ui/SettingCell_UI.h"
#include "game/ui/SettingPanel.h"

TEST(GameSettingTest, FreshInstallReadsEverySettingAsOn) {
    // The application is not named again, but it has to be alive for the static settings calls
    // below.
    engine::Application app;
    EXPECT_TRUE(GameSetting::IsBgmOn());
    EXPECT_TRUE(GameSetting::IsSoundOn());
    EXPECT_TRUE(GameSetting::IsVibrating());
    // Any value but 1 counts as off, even one that is not zero, while a key that was never written
    // counts as on.
    PlayerPrefs::SetInt("Music", 2);
    EXPECT_FALSE(GameSetting::IsBgmOn()) << "only 1 reads as on";
}

TEST(GameSettingTest, WritesStoreTheFlagAndNotifyMusicAndSound) {
    engine::Application app;
    std::vector<bool> music, sound;
    GameSetting::MusicToggled().AddListener([&](bool on) { music.push_back(on); });
    GameSetting::SoundToggled().AddListener([&](bool on) { sound.push_back(on); });

    GameSetting::SetIsSoundOn(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(sound, std::vector<bool>{false});
    EXPECT_TRUE(music.empty());

    // Both writes are announced, in order, so the list reads false, true while storage keeps only
    // the last value, 1.
    GameSetting::SetIsBgmOn(false);
    GameSetting::SetIsBgmOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 1);
    EXPECT_EQ(music, (std::vector<bool>{false, true}));

    // Vibration is stored like the others, but the write must not reach the sound listeners, whose
    // count stays at 1.
    GameSetting::SetIsVibrating(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibrate", -1), 0);
    EXPECT_EQ(sound.size(), 1u);
}

namespace {

class SettingPanelTest : public ::testing::Test {
protected:
    SettingPanelTest() {
        RegisterFrameworkTypes();
        app.Scenes().LoadEmptyScene("Start");
        auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
        engine::StartRoutine(root.GetComponent<UIManager>().Init());
        app.Tick(0.02f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) app.Tick(0.02f);
    }
    // Finds the cell by its setting and not by its position, so the order of cells in the dialog
    // does not matter.
    SettingCell_UI& Cell(SettingPanel& panel, SettingCellType type) {
        for (SettingCell_UI* c : panel.Owner().GetComponentsInChildren<SettingCell_UI>(true))
            if (c->type == type) return *c;
        throw std::logic_error("no cell");
    }

    engine::Application app;
};

}  // namespace

TEST_F(SettingPanelTest, OpensAsAPopDialogAndClosesFromItsButton) {
    auto* panel = Managers::UI().OpenUI<SettingPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel must hang under the pop layer, the parent that makes it a popup.
    EXPECT_EQ(panel->Owner().Parent(), Managers::UI().PopLayer());
    Run(0.5f);
    EXPECT_FLOAT_EQ(panel->window->GetTransform().LocalScale().x, 1.0f);

    ASSERT_TRUE(panel->btn_close);
    // The click only starts the closing animation: the panel still counts as shown in this frame
    // and is hidden and off the open list half a second later.
    panel->btn_close->Click();
    EXPECT_TRUE(panel->IsShow()) << "hidden once the window has scaled away";
    Run(0.5f);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(Managers::UI().IsListedOpen("SettingPanel"));
}

TEST_F(SettingPanelTest, CellsShowAndFlipTheirSetting) {
    // Sound is stored as off before the panel opens, so one cell starts from the other state.
    // Music and Vibrate have no stored value and start as on.
    PlayerPrefs::SetInt("Sound", 0);
    auto* panel = Managers::UI().OpenUI<SettingPanel>();
    // The cells get a frame to take over the stored settings before they are read.
    app.Tick(0.02f);
    struct Case {
        SettingCellType type;
        const char* key;
        bool before;
    };
    for (Case c : {Case{SettingCellType::Music, "Music", true}, Case{SettingCellType::Sound, "Sound", false},
                   Case{SettingCellType::Vibration, "Vibrate", true}}) {
        SettingCell_UI& cell = Cell(*panel, c.type);
        EXPECT_EQ(cell.OnObj->ActiveSelf(), c.before) << c.key;
        EXPECT_EQ(cell.toggle->IsOn(), c.before) << c.key;
        // Flipping the toggle is the only action taken: Music goes from on to a stored 0, Sound
        // from off to a stored 1, and the cell's on mark follows without another frame.
        cell.toggle->SetIsOn(!c.before);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.before ? 0 : 1) << c.key;
        EXPECT_EQ(cell.OnObj->ActiveSelf(), !c.before) << c.key;
    }
}
