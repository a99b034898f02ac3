#pragma once
// One choice of the build-choice dialog: its icon, the station's price bonus with it, a toggle that
// previews its look on the station, and the cost form of its type.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BuildCellSubPanel.h"

class SelectBuild;

class NewBuildCell_UI : public engine::Component {
public:
    using CellConfig = SelectBuildConfig::LevelConfig::CellConfig;

    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Text> skillValue_txt;
    engine::Ref<engine::SceneObject> focus;
    engine::Ref<engine::Toggle> preview_toggle;
    std::vector<engine::Ref<BuildCellSubPanel>> buildCellSubPanelList;

    engine::Ref<SelectBuild> selectBuild;
    int buildID = 0;
    int buildLevel = 0;
    int index = 0;
    bool isInit = false;
    // Told when this cell's toggle turns on, so the dialog turns the others off.
    std::function<void(NewBuildCell_UI&)> onFocused;
    // Told with (cell index, extra choice) when a form's payment succeeded.
    std::function<void(int, bool)> onChoice;

    void OnEnable() override;
    void OnDisable() override;

    void Init(int index, int buildID, int buildLevel, SelectBuild* selectBuild);
    // The extra choice: never free, and the bonus shown is the build's largest.
    void InitMax(int index, int buildID, int buildLevel, SelectBuild* selectBuild);
    void SwitchUIForm(const CellConfig& cellConfig, int configIndex, bool isMaxSelect);
    void SelectPreview(int configIdx);
    void OnGetBtnClick();
    void OnGetBtnClickWithMax();
    void OnPreviewToggleClick(bool isOn);
    void Reset();
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    static void Reflect(engine::Fields<NewBuildCell_UI>& f) {
        f.Field("icon_img", &NewBuildCell_UI::icon_img)
            .Field("skillValue_txt", &NewBuildCell_UI::skillValue_txt)
            .Field("focus", &NewBuildCell_UI::focus)
            .Field("preview_toggle", &NewBuildCell_UI::preview_toggle)
            .Field("buildCellSubPanelList", &NewBuildCell_UI::buildCellSubPanelList);
    }

private:
    // Binds the cell to its choice; null (and the cell hidden) when the level has no such cell.
    const CellConfig* Bind(int index, int buildID, int buildLevel, SelectBuild* selectBuild);

    int toggleId_ = -1;
};
