#pragma once
// One world upgrade in the upgrade panel: its icon, title and level, and the next level for cash or for
// a video (or a ticket); at the last level only the MAX mark shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/WorldDataModel.h"

class Button_Money;
class Button_RV;
class UpgradeCellConfig;

class UpgradeCell_UI : public engine::Component {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<Button_Money> btn_money;
    engine::Ref<Button_RV> btn_rv;
    engine::Ref<engine::SceneObject> MAX;
    engine::Ref<engine::Text> txt_cellName;
    engine::Ref<engine::Text> txt_Level;
    engine::Ref<engine::SceneObject> tutorialHand;  // optional
    // Set by SetData; lives with the level's configuration, which the panel re-reads on every visit.
    const UpgradeCellConfig* cellConfig = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    UpgradeType upgradeType() const;
    // Stores the configuration, sets the icon, the title and the video's placement and source, then
    // refreshes.
    void SetData(const UpgradeCellConfig& config);
    // MAX at the last level, else both buttons with the next price; "Lv." and the stored level.
    void UpdateUI();
    // Both buttons have taken their price (cash, a video or a ticket): the next level is stored, the
    // cell refreshed, the purchase announced ("OnUpgrade") and played.
    void GetReward();

    static void Reflect(engine::Fields<UpgradeCell_UI>& f);
};
