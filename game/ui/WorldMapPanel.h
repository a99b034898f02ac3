#pragma once
// The world map: one label per restaurant and the travel panel of the label tapped. Loaded once and
// kept; labels refresh on every entry, on every unlock of their restaurant and on every claim.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/UIBase.h"
#include "game/progression/Restaurant.h"
#include "game/ui/GotoRestaurantPanel.h"
#include "game/ui/RestaurantLabel.h"

namespace WordMapSystem {

class WorldMapPanel : public UIBase {
public:
    std::vector<engine::Ref<RestaurantLabel>> restaurantLabels;
    engine::Ref<GotoRestaurantPanel> gotoRestaurantPanel;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    // Refreshes every label and clears their badges; the player stands still while the map is shown.
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void OpenGoToRestaurantPanel(RestaurantSystem::Restaurant restaurant);
    void CloseGoToRestaurantPanel();
    void OnCloseBtnClick();

    static void Reflect(engine::Fields<WorldMapPanel>& f);

private:
    void RefreshLabels(RestaurantSystem::Restaurant only, bool all);

    int closeListener_ = -1;
    engine::Sequence opening_;
};

}  // namespace WordMapSystem
