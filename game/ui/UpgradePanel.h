#pragma once
// The world upgrades for sale at the upgrade station: one cell per upgrade of the level's world
// configuration. It pops in and holds the player while open; closing plays "UpgradePanel_Close" and
// lets the player go a second later. Cells keep their state between visits and are filled again only
// when the level's configuration is another one (the other restaurant's).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/UIBase.h"
#include "game/ui/UpgradeCell_UI.h"

class WorldConfig;

class UpgradePanel : public UIBase {
public:
    static constexpr const char* OPEN = "UpgradePanel_Open";
    static constexpr const char* CLOSE = "UpgradePanel_Close";

    engine::Ref<engine::Button> btn_close;
    std::vector<engine::Ref<UpgradeCell_UI>> cells;
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    bool hasInit = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    // The base exit (and the player's release) 1 s of game time after the closing clip starts.
    void OnExit(Action onComplete) override;

    // Cell i shows entry i of the configuration's upgrades, past them cells hide. Runs again only for
    // a configuration other than the one the cells were filled with.
    void SetData(const WorldConfig& config);
    void UpdateCellsUI();
    void Close();

    static void Reflect(engine::Fields<UpgradePanel>& f);

private:
    void PlayClip(const char* name);

    const WorldConfig* filledWith_ = nullptr;
    int closeListener_ = -1;
    engine::Sequence opening_;
    engine::RoutineHandle exit_;
};
