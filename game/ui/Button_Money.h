#pragma once
// Pays a cash cost. Interactable exactly while the cost is affordable; the cost text takes colour 0
// when affordable and colour 1 when not.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardButtonBase.h"

class Button_Money : public RewardButtonBase {
public:
    engine::Ref<engine::Text> txt_Cost;
    double _cost = 0;
    std::vector<engine::Color> textColors;
    bool cashEnough = false;
    // Raised when the affordability changes, with the new value.
    CurrencyAction<bool> onCashEnoughChanged;

    void OnEnable() override;
    void OnDisable() override;
    void OnBtnClick() override;

    // "FREE" at exactly 0, otherwise the money text of the cost.
    void SetCost(double cost);
    bool CashEnough();
    void UpdateState();
    void OnCashChanged(double delta);

    static void Reflect(engine::Fields<Button_Money>& f) {
        ReflectBase(f);
        f.Field("txt_Cost", &Button_Money::txt_Cost).Field("_cost", &Button_Money::_cost).Field("textColors", &Button_Money::textColors);
    }
};
