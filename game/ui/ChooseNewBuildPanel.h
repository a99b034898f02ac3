#pragma once
// The dialog in which the player picks the look of a station's new level: a row of choice cells,
// each with its icon, the price bonus it brings and its cost form. After paying a choice step the
// dialog has no close button: it is left only by a pick. The extra choice at the last level can be
// closed, which puts back the chosen look. A pick closes the dialog and raises
// "OnBuildSelectComplete" (or "OnMaxBuildSelectComplete") with the build id and the cell index.
//
// The player stands still while it is shown; the cells are reset 0.6 s after it closes, unless it
// opens again first.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/ui/NewBuildCell_UI.h"

class SelectBuild;

class ChooseNewBuildPanel : public UIBase {
public:
    static constexpr const char* OPEN = "ChooseNewBuild_Open";
    static constexpr const char* CLOSE = "ChooseNewBuild_Close";
    static constexpr int TutorialBuildID = 1101;
    static constexpr float ResetDelay = 0.6f;

    std::vector<engine::Ref<NewBuildCell_UI>> buildCellList;
    engine::Ref<engine::Text> level_txt;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::SceneObject> tutorialHand;
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<SelectBuild> selectBuild;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void SetChoiceData(int buildID, int buildLevel, SelectBuild* selectBuild);
    void SetMaxChoiceData(int buildID, int buildLevel, SelectBuild* selectBuild);
    void Reset();
    void OnCloseBtnClick();
    // The pick of cell idx: its look stays, the dialog closes, the camera goes back to the player and
    // the event is raised. Once per showing.
    void GetChoice(int idx, bool isMax);

    int BuildID() const { return buildID_; }
    bool IsMaxChoice() const { return isMax_; }
    bool IsClosing() const { return closing_; }

    static void Reflect(engine::Fields<ChooseNewBuildPanel>& f) {
        ReflectBase(f);
        f.Field("buildCellList", &ChooseNewBuildPanel::buildCellList)
            .Field("level_txt", &ChooseNewBuildPanel::level_txt)
            .Field("close_btn", &ChooseNewBuildPanel::close_btn)
            .Field("tutorialHand", &ChooseNewBuildPanel::tutorialHand)
            .Field("bg", &ChooseNewBuildPanel::bg)
            .Field("panelRect", &ChooseNewBuildPanel::panelRect);
    }

private:
    void FocusFirstCell();
    void Close();

    engine::Sequence opening_;
    engine::RoutineHandle pendingReset_;
    int closeClickId_ = -1;
    int buildID_ = 0;
    bool isMax_ = false;
    bool closing_ = false;
    bool picked_ = false;
};
