// The build-choice dialog from its shipped template: what each kind of choice offers, how it is
// paid, and how it is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/config/Config.h"
#include "game/config/SelectBuildTable.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildDataModel.h"
#include "game/progression/SelectBuild.h"
#include "game/ui/ChooseNewBuildPanel.h"
#include "tests/game/ui/DialogRootFixture.h"

namespace {

using Cell = SelectBuildConfig::LevelConfig::CellConfig;
using Type = Cell::SelectType;

// Sets up one configured build, a station object with three hidden looks per level, and a log of
// the picks announced by either completion event. The tests open the dialog from its template,
// hand it a build, a level and the station, then click through its cells.
class BuildChoiceDialogTest : public DialogRootTest {
protected:
    static constexpr int kBuild = 7001;

    BuildChoiceDialogTest() {
        OpenDialogRoot();
        // Level 1: free 0, video 10, gems 20 (25 gems); level 2: free 5, gems or video 15.
        SelectBuildTable& table = Config::SelectBuild();
        // In each cell the third value is the bonus, read back below as "+ 15%", and the last is
        // the gem price, read back as "X30".
        SelectBuildConfig row;
        row.buildID = kBuild;
        row.levelBuildConfigList = {{1, {Cell{"Icon_Gem", Type::Default, 0, 1, 0}, Cell{"Icon_Gem", Type::RV, 10, 1, 0},
                                         Cell{"Icon_Gem", Type::Gem, 20, 2, 25}}},
                                    {2, {Cell{"Icon_Gem", Type::Default, 5, 1, 0}, Cell{"Icon_Gem", Type::GemAndRV, 15, 1, 30}}}};
        table.allSelectBuildConfigs.push_back(row);
        // The dictionary is built after the row is pushed, so that the new build can be found by
        // its ID.
        table.LoadDict();
        auto& station = engine::SceneObject::Create("Station");
        look = &station.AddComponent<SelectBuild>();
        look->buildID = kBuild;
        for (int level : {1, 2}) {
            SelectBuildSkinConfig::LevelConfig variants;
            variants.buildLevel = level;
            // Looks are matched to cells by index. Level 2 has only two cells, so its third look
            // is never offered.
            for (int i = 0; i < 3; ++i) {
                auto& variant = engine::SceneObject::Create("Look" + std::to_string(level) + "_" + std::to_string(i), &station);
                // Each look starts hidden, so one that is showing later was turned on by the
                // dialog.
                variant.SetActive(false);
                variants.selectBuildSkinList.push_back({});
                variants.selectBuildSkinList.back().skinVisiable.Reset(&variant);
            }
            // The list is copied here, so it has to be filled before this push.
            look->selectBuildSkinConfig.selectBuildLevelSkinConfigList.push_back(variants);
        }
        // Both events land in one log, and the last member tells them apart. The fixture's address
        // is the key that the destructor removes them by.
        EventCenter::AddListener<int, int>("OnBuildSelectComplete", this, [this](int id, int idx) { picks.push_back({id, idx, false}); });
        EventCenter::AddListener<int, int>("OnMaxBuildSelectComplete", this, [this](int id, int idx) { picks.push_back({id, idx, true}); });
    }
    ~BuildChoiceDialogTest() override {
        // The listeners capture this fixture, so they must be gone before it is.
        EventCenter::RemoveListener<int, int>("OnBuildSelectComplete", this);
        EventCenter::RemoveListener<int, int>("OnMaxBuildSelectComplete", this);
    }

    // Opening alone gives the cells no content; a test follows it with SetChoiceData or
    // SetMaxChoiceData.
    ChooseNewBuildPanel& Open() { return *Managers::UI().OpenUI<ChooseNewBuildPanel>(); }
    static NewBuildCell_UI& CellAt(ChooseNewBuildPanel& panel, size_t i) { return *panel.buildCellList.at(i); }
    // The shown cost form of a cell, of the given type.
    template <class T>
    static T* Form(NewBuildCell_UI& cell) {
        for (auto& form : cell.buildCellSubPanelList)
            if (auto* f = dynamic_cast<T*>(form.Get()); f && f->Owner().ActiveSelf()) return f;
        return nullptr;
    }
    // Levels count from 1 and looks from 0, so Shown(2, 1) asks for the second look of level 2.
    bool Shown(int level, int index) const {
        return look->GetSkinSkinCellConfig(level, index)->skinVisiable->ActiveSelf();
    }

    struct Pick {
        int id, idx;
        bool max;
        bool operator==(const Pick&) const = default;
    };
    SelectBuild* look = nullptr;
    std::vector<Pick> picks;
};

}  // namespace

TEST_F(BuildChoiceDialogTest, ANormalChoiceHasNoCloseButtonAndOffersEachCellInItsOwnForm) {
    ChooseNewBuildPanel& panel = Open();
    panel.SetChoiceData(kBuild, 2, look);
    EXPECT_FALSE(panel.close_btn->Owner().ActiveSelf()) << "a normal choice is left by a pick alone";
    EXPECT_EQ(panel.level_txt->text, "Level 2");
    EXPECT_FALSE(panel.tutorialHand->ActiveSelf());
    ASSERT_EQ(panel.buildCellList.size(), 3u);
    EXPECT_FALSE(CellAt(panel, 2).Owner().ActiveSelf()) << "two cells configured, the third is hidden";
    EXPECT_NE(Form<DefaultBuildCell>(CellAt(panel, 0)), nullptr);
    EXPECT_NE(Form<GemAndRvBuildCell>(CellAt(panel, 1)), nullptr);
    EXPECT_EQ(Form<DefaultBuildCell>(CellAt(panel, 1)), nullptr) << "only the form of the cell's type shows";
    EXPECT_EQ(CellAt(panel, 1).skillValue_txt->text, "+ 15%");
    EXPECT_EQ(Form<GemAndRvBuildCell>(CellAt(panel, 1))->price_txt->text, "X30");
    EXPECT_TRUE(CellAt(panel, 0).focus->ActiveSelf()) << "the first cell is focused";
    EXPECT_TRUE(Shown(2, 0)) << "and previewed on the station";

    // Focusing the second previews its look and takes the focus from the first.
    CellAt(panel, 1).preview_toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(2, 1));
    EXPECT_FALSE(Shown(2, 0));
    EXPECT_FALSE(CellAt(panel, 0).focus->ActiveSelf());

    // The handler is called directly because the button itself is hidden in this mode.
    panel.OnCloseBtnClick();
    EXPECT_TRUE(panel.IsShow() && !panel.IsClosing()) << "no way out but a pick";
    // Cell 1 was previewed last, so picking cell 0 also has to bring its own look back. The second
    // click falls in the same frame and must add nothing to the log.
    Form<DefaultBuildCell>(CellAt(panel, 0))->btn_get->Click();
    Form<DefaultBuildCell>(CellAt(panel, 0))->btn_get->Click();
    EXPECT_EQ(picks, (std::vector<Pick>{{kBuild, 0, false}})) << "one pick per showing";
    EXPECT_TRUE(Shown(2, 0)) << "the picked look stays";
    Run(0.7f);
    EXPECT_FALSE(panel.IsShow());
}

TEST_F(BuildChoiceDialogTest, TheTutorialHandPointsOnlyAtTheTutorialBuildsFirstChoice) {
    struct Case {
        int build, level;
        bool hand;
    };
    // The case that expects the hand runs first and nothing closes the dialog between cases, so a
    // hand left showing from it would be caught by the next ones.
    for (Case c : {Case{1101, 1, true}, Case{1101, 2, false}, Case{kBuild, 1, false}}) {
        ChooseNewBuildPanel& panel = Open();
        panel.SetChoiceData(c.build, c.level, look);
        EXPECT_EQ(panel.tutorialHand->ActiveSelf(), c.hand) << c.build << " level " << c.level;
    }
}

TEST_F(BuildChoiceDialogTest, GemsArePaidAndSavedBeforeThePickAndAShortWalletPaysNothing) {
    ChooseNewBuildPanel& panel = Open();
    panel.SetChoiceData(kBuild, 1, look);
    GemBuildCell* gems = Form<GemBuildCell>(CellAt(panel, 2));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->price_txt->text, "X25");
    // One gem short of the price, the nearest amount that must still be refused.
    Data::Currency().AddGem(24, "", "");
    gems->btn_gem->Click();
    EXPECT_TRUE(picks.empty()) << "24 gems do not cover 25";
    EXPECT_DOUBLE_EQ(Data::Currency().GemCount(), 24);
    EXPECT_TRUE(panel.IsShow());

    // 24 + 26 = 50, so one purchase leaves 25 while a double charge would leave 0.
    Data::Currency().AddGem(26, "", "");
    // Stays at -1 if the event never comes, which cannot be mistaken for a balance.
    int storedAtPick = -1;
    EventCenter::AddListener<int, int>("OnBuildSelectComplete", &storedAtPick, [&](int, int) {
        // A separate model loaded inside the listener reads what has been stored by that moment,
        // not the live wallet.
        CurrencyDataModel stored;
        stored.Load();
        storedAtPick = static_cast<int>(stored.GemCount());
    });
    gems->btn_gem->Click();
    gems->btn_gem->Click();  // the same frame: bought once
    // The listener refers to locals of this test, so it is removed before they go out of scope.
    EventCenter::RemoveListener<int, int>("OnBuildSelectComplete", &storedAtPick);
    EXPECT_DOUBLE_EQ(Data::Currency().GemCount(), 25);
    EXPECT_EQ(storedAtPick, 25) << "the wallet was saved before the pick was announced";
    EXPECT_EQ(picks, (std::vector<Pick>{{kBuild, 2, false}}));
}

TEST_F(BuildChoiceDialogTest, TheExtraChoiceIsNeverFreeShowsTheLargestBonusAndClosingPutsBackTheSavedLook) {
    // The saved record: level 2, cell 0 chosen at both levels.
    BuildData& record = BuildDataModel::Current().GetData(kBuild);
    record.CurLevel = 2;
    record.buildSelectIdx = 0;
    // Pairs of level and chosen cell. Closing the dialog reads the choice for level 2 from here,
    // which is why look 0 comes back.
    record.levelDataList = {{1, 0}, {2, 0}};
    ChooseNewBuildPanel& panel = Open();
    panel.SetMaxChoiceData(kBuild, 2, look);
    EXPECT_TRUE(panel.close_btn->Owner().ActiveSelf());
    EXPECT_EQ(panel.level_txt->text, "Extra Level!");
    EXPECT_FALSE(CellAt(panel, 0).Owner().ActiveSelf()) << "the free cell is not offered";
    EXPECT_TRUE(CellAt(panel, 1).Owner().ActiveSelf());
    // The largest bonus of each level is added up: 20 from {0, 10, 20} and 15 from {5, 15}, which
    // gives "X 35".
    EXPECT_EQ(CellAt(panel, 1).skillValue_txt->text, "X " + std::to_string(20 + 15));

    CellAt(panel, 1).preview_toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(2, 1));
    panel.close_btn->Click();
    EXPECT_TRUE(Shown(2, 0)) << "the saved look is back after the preview";
    EXPECT_FALSE(Shown(2, 1));
    EXPECT_TRUE(picks.empty());
}

TEST_F(BuildChoiceDialogTest, OpeningAgainWhileItClosesKeepsTheNewChoiceFromBeingReset) {
    ChooseNewBuildPanel& panel = Open();
    panel.SetChoiceData(kBuild, 1, look);
    Form<DefaultBuildCell>(CellAt(panel, 0))->btn_get->Click();
    // Long enough for the closing to have begun but not ended; the first test finds the dialog
    // gone after 0.7 s.
    Run(0.3f);
    ASSERT_TRUE(panel.IsClosing());
    ChooseNewBuildPanel& again = Open();
    // The closing panel is taken up again instead of a second one being made, so anything the old
    // closing still had to do would hit the new choice.
    ASSERT_EQ(&again, &panel);
    again.SetChoiceData(kBuild, 2, look);
    // With the 0.3 s before, this reaches 0.9 s after the pick, past the point where the old
    // closing would have ended.
    Run(0.6f);
    EXPECT_TRUE(again.IsShow()) << "the old closing does not close the new showing";
    EXPECT_TRUE(CellAt(again, 0).isInit) << "nor reset its cells";
    EXPECT_EQ(CellAt(again, 0).buildLevel, 2);
    Form<DefaultBuildCell>(CellAt(again, 0))->btn_get->Click();
    EXPECT_EQ(picks.back(), (Pick{kBuild, 0, false}));
}
