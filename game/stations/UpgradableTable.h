#pragma once
// A seat set with one table model per upgrade level, of which the saved level's is shown. It stands on
// a video-bought table spot, whose build id keys the saved level ("RVTables{id}_Level", default 1).
// Its upgrade panel raises the level one step at a time, for cash or for a ticket or a video; the
// panel floats over the table on the dialog canvas (UpgradeableTable_UI), where a tap reaches it.
//
// Models past the first stay switched off while not shown, so neither customers nor the mowing bot
// count them. A sun umbrella beside a table opens while a customer sits at it.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RVTableBuildLock;

namespace EatInSystem {

class EatInTable;

class UpgradableTable : public engine::Component {
public:
    std::vector<engine::Ref<EatInTable>> eatInTableList;  // level 1 first
    std::vector<double> upgradeCostList;                  // entry i - 1: the price of level i to i + 1
    engine::Ref<RVTableBuildLock> rVTableBuildLock;
    engine::Ref<engine::Button> btn_Money, btn_RV;
    engine::Ref<engine::Text> level_txt, cost_txt;
    engine::Ref<engine::SceneObject> rv_img, ticket_img;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::SceneObject> upgradeLabel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int MaxUpgradeLevel() const { return static_cast<int>(eatInTableList.size()); }
    // The saved level, clamped to the models there are.
    int Level() const;
    // Writes the level at once.
    void SetLevel(int level);
    // The price of the next level; 10 at the top.
    double CurLevelUpgradeCost() const;
    bool IsMaxLevel() const { return Level() >= MaxUpgradeLevel(); }
    // An upgrade's model is still scaling in; its buttons come back when it has.
    bool IsUpgrading() const { return upgrading_; }

    void UpdateUI();
    // Hides and resets every shown model, then shows the saved level's model, clean.
    void InitCurTable();
    // One level up: the old model hidden and reset, the new one scaled in, then the panel refreshed.
    void Upgrade();
    // Refused below the price, at the top and while an upgrade scales in; the wallet is saved.
    void UpgradeByMoney();
    // A ticket (spent and saved at once) or, without one, a rewarded video.
    void UpgradeByRv();
    // "RVTables{id}_Level{level}".
    std::string UpgradeSource() const;

    static void Reflect(engine::Fields<UpgradableTable>& f);

private:
    std::string LevelKey() const;
    int BuildID() const;
    void ShowModel(size_t index, bool shown);
    void SetButtonsShown(bool shown);

    engine::Tween scaleIn_;
    int moneyClickId_ = -1;
    int rvClickId_ = -1;
    bool upgrading_ = false;
};

// The table's panel over the table while the player is near it (then the camera has the table near
// the middle of the screen, clear of the HUD); refreshes the panel whenever it is shown.
class UpgradeableTable_UI : public engine::Component {
public:
    engine::Ref<UpgradableTable> upgradableTable;
    engine::Ref<engine::SceneObject> anchor;  // the point of the world the panel floats over
    engine::Vec3 screenOffset{0, 0, 0};        // in dialog-canvas units, added to the anchor's point
    float showDistance = 5;                    // metres: shown while the player is this near the anchor

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    static void Reflect(engine::Fields<UpgradeableTable_UI>& f) {
        f.Field("upgradableTable", &UpgradeableTable_UI::upgradableTable)
            .Field("anchor", &UpgradeableTable_UI::anchor)
            .Field("screenOffset", &UpgradeableTable_UI::screenOffset)
            .Field("showDistance", &UpgradeableTable_UI::showDistance);
    }
};

class PoolSunUmbrella : public engine::Component {
public:
    engine::Ref<EatInTable> eatInTable;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void OnDestroy() override;
    void SetUmbrellaActive(bool active);

    static void Reflect(engine::Fields<PoolSunUmbrella>& f);

private:
    int listenerId_ = -1;
};

}  // namespace EatInSystem
