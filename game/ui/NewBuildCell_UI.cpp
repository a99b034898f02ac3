/*
 * Fills one cell of the build-choice dialog and passes the player's choice on. Init and InitMax
 * both go through Bind, which looks up the cell's configuration and stores the indices, then pick
 * the bonus text and let SwitchUIForm show the cost form of the matching type. A form reports back
 * through onGetChoice, which ends in onChoice with the cell's index and whether it was the extra
 * choice. The preview toggle runs apart from this and changes only the focus mark and the
 * displayed look.
 */
#include "game/ui/NewBuildCell_UI.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/config/Config.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/progression/SelectBuild.h"

namespace {

// Used only for the log lines; a type without a case of its own prints as NULL.
const char* TypeName(SelectBuildConfig::LevelConfig::CellConfig::SelectType type) {
    using T = SelectBuildConfig::LevelConfig::CellConfig::SelectType;
    switch (type) {
        case T::Default: return "Default";
        case T::RV: return "RV";
        case T::Gem: return "Gem";
        case T::GemAndRV: return "GemAndRV";
        default: return "NULL";
    }
}

}  // namespace

void NewBuildCell_UI::OnEnable() {
    if (preview_toggle) toggleId_ = preview_toggle->AddValueChangedListener([this](bool on) { OnPreviewToggleClick(on); });
}

void NewBuildCell_UI::OnDisable() {
    if (preview_toggle && toggleId_ >= 0) preview_toggle->RemoveValueChangedListener(toggleId_);
    toggleId_ = -1;
}

const NewBuildCell_UI::CellConfig* NewBuildCell_UI::Bind(int index_, int buildID_, int buildLevel_, SelectBuild* selectBuild_) {
    const CellConfig* cell = selectBuild_ ? selectBuild_->GetSelectBuildConfig(buildLevel_, index_) : nullptr;
    // A missing SelectBuild and a level without this index are treated alike; both callers stop on
    // the null.
    if (!cell) {
        Hide();
        isInit = true;
        return nullptr;
    }
    selectBuild.Reset(selectBuild_);
    index = index_;
    buildID = buildID_;
    buildLevel = buildLevel_;
    if (icon_img) icon_img->sprite = Managers::Resource().LoadIcon(cell->Icon);
    return cell;
}

void NewBuildCell_UI::Init(int index_, int buildID_, int buildLevel_, SelectBuild* selectBuild_) {
    const CellConfig* cell = Bind(index_, buildID_, buildLevel_, selectBuild_);
    if (!cell) return;
    Show();
    const SelectBuildTable& table = Config::SelectBuild();
    // The text shows the total after the choice, not the gain: a current bonus of 20 and a cell
    // worth 15 give "+ 35%".
    const int bonus = table.GetCurItemPriceMultipleAmount(buildID) + cell->moneyMultiple;
    if (skillValue_txt) skillValue_txt->text = "+ " + std::to_string(bonus) + "%";
    SwitchUIForm(*cell, index, false);
    isInit = true;
    engine::Log::Info(std::string("初始化完成") + TypeName(cell->Type));
}

void NewBuildCell_UI::InitMax(int index_, int buildID_, int buildLevel_, SelectBuild* selectBuild_) {
    const CellConfig* cell = Bind(index_, buildID_, buildLevel_, selectBuild_);
    if (!cell) return;
    // A Default cell has no place in the extra choice, so it is hidden and its forms are left
    // untouched.
    if (cell->Type == CellConfig::SelectType::Default) {
        Hide();
    } else {
        Show();
        engine::Log::Info("额外选择图标:" + cell->Icon);
        if (skillValue_txt) skillValue_txt->text = "X " + std::to_string(Config::SelectBuild().GetMaxItemPriceMultiple(buildID));
        SwitchUIForm(*cell, index, true);
    }
    isInit = true;
    engine::Log::Info(std::string("初始化完成") + TypeName(cell->Type));
}

void NewBuildCell_UI::SwitchUIForm(const CellConfig& cellConfig, int configIndex, bool isMaxSelect) {
    for (const auto& ref : buildCellSubPanelList) {
        BuildCellSubPanel* form = ref.Get();
        if (!form) continue;
        // Callbacks are cleared on every form, also those about to be hidden, so none keeps one
        // from an earlier binding.
        form->onGetChoice = nullptr;
        if (form->cellType != cellConfig.Type) {
            form->Hide();
            continue;
        }
        form->Init(cellConfig, configIndex, buildID, buildLevel, isMaxSelect);
        engine::Ref<NewBuildCell_UI> self(this);
        // The form may outlive the cell, hence the checked reference. The extra-choice flag is
        // fixed now, while the index is read from the cell when the payment succeeds.
        form->onGetChoice = [self, isMaxSelect] {
            if (!self) return;
            if (isMaxSelect)
                self->OnGetBtnClickWithMax();
            else
                self->OnGetBtnClick();
        };
        form->Show();
    }
}

void NewBuildCell_UI::SelectPreview(int configIdx) {
    if (SelectBuild* build = selectBuild.Get()) build->ShowSelectBuildSkin(buildLevel, configIdx);
}

void NewBuildCell_UI::OnGetBtnClick() {
    if (onChoice) onChoice(index, false);
}

void NewBuildCell_UI::OnGetBtnClickWithMax() {
    if (onChoice) onChoice(index, true);
}

void NewBuildCell_UI::OnPreviewToggleClick(bool isOn) {
    if (focus) focus->SetActive(isOn);
    // Being switched off only clears the focus mark. The dialog can therefore turn the other
    // toggles off from onFocused without starting their previews.
    if (!isOn) return;
    if (onFocused) onFocused(*this);
    // Before the cell is initialised its index and build mean nothing yet, so no preview is asked
    // for.
    if (isInit) SelectPreview(index);
}

// Drops the binding and the forms' callbacks; onFocused and onChoice stay set, and the cell's
// visibility does not change.
void NewBuildCell_UI::Reset() {
    selectBuild.Reset(nullptr);
    buildID = buildLevel = index = 0;
    isInit = false;
    for (const auto& ref : buildCellSubPanelList)
        if (BuildCellSubPanel* form = ref.Get()) form->onGetChoice = nullptr;
}
