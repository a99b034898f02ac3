/*
 * Keeps a token-priced button in step with the wallet and, on a click, takes the cost and raises
 * GetRewardEvent. OnEnable, SetCost and the wallet's change event all lead to UpdateState, so
 * clickability and text colour follow one affordability check.
 */
#include "game/ui/Button_Token.h"

#include <string>

#include "engine/log/Log.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"

void Button_Token::OnEnable() {
    RewardButtonBase::OnEnable();
    Data::Currency().onTokenChange.Add(this, [this](double delta) { OnTokenChanged(delta); });
    UpdateState();
}

void Button_Token::OnDisable() {
    RewardButtonBase::OnDisable();
    Data::Currency().onTokenChange.Remove(this);
}

void Button_Token::OnBtnClick() {
    CurrencyDataModel& wallet = Data::Currency();
    if (!wallet.CheckTokenEnough(_cost)) {
        engine::Log::Warning("Token不足，无法执行操作。");
        return;
    }
    wallet.CostToken(_cost, "Token_Spend", "Button_Token", true);
    // Saved before the reward is raised, so the spend is on record before any listener acts on it.
    wallet.Save();
    GetRewardEvent.Invoke();
}

void Button_Token::SetCost(int cost) {
    if (txt_Cost) txt_Cost->text = cost == 0 ? "FREE" : std::to_string(cost);
    _cost = cost;
    UpdateState();
}

bool Button_Token::TokenEnough() {
    const bool enough = Data::Currency().CheckTokenEnough(_cost);
    // Only a change is announced: going from 5 to 8 tokens at a cost of 10 raises nothing,
    // reaching 10 raises true.
    if (enough != tokenEnough) {
        tokenEnough = enough;
        onTokenEnoughChanged.Invoke(enough);
    }
    return enough;
}

void Button_Token::UpdateState() {
    const bool enough = TokenEnough();
    if (button) button->interactable = enough;
    const size_t colour = enough ? 0 : 1;
    if (txt_Cost && colour < textColors.size()) txt_Cost->color = textColors[colour];
}

void Button_Token::OnTokenChanged(double) { UpdateState(); }
