#pragma once
// Pays a token cost; the same look rules as the cash button.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardButtonBase.h"

class Button_Token : public RewardButtonBase {
public:
    engine::Ref<engine::Text> txt_Cost;
    int _cost = 0;
    std::vector<engine::Color> textColors;
    bool tokenEnough = false;
    CurrencyAction<bool> onTokenEnoughChanged;

    void OnEnable() override;
    void OnDisable() override;
    void OnBtnClick() override;

    // "FREE" at 0, otherwise the cost in decimal.
    void SetCost(int cost);
    bool TokenEnough();
    void UpdateState();
    void OnTokenChanged(double delta);

    static void Reflect(engine::Fields<Button_Token>& f) {
        ReflectBase(f);
        f.Field("txt_Cost", &Button_Token::txt_Cost).Field("_cost", &Button_Token::_cost).Field("textColors", &Button_Token::textColors);
    }
};
