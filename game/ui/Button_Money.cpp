/*
 * Keeps a cash-priced button in step with the wallet and, on a click, takes the cost and raises
 * GetRewardEvent. OnEnable, SetCost and the wallet's change event all lead to UpdateState, which
 * asks CashEnough and sets clickability and text colour.
 */
#include "game/ui/Button_Money.h"

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/VantoUtility.h"

void Button_Money::OnEnable() {
    RewardButtonBase::OnEnable();
    Data::Currency().onCashChange.Add(this, [this](double delta) { OnCashChanged(delta); });
    // Changes made while the button was disabled were not heard, so the look is refreshed here.
    UpdateState();
}

void Button_Money::OnDisable() {
    RewardButtonBase::OnDisable();
    Data::Currency().onCashChange.Remove(this);
}

void Button_Money::OnBtnClick() {
    CurrencyDataModel& wallet = Data::Currency();
    if (!wallet.CheckCashEnough(_cost)) return;
    wallet.CostCash(_cost, "Money_Spend", "Button_Money", true);
    // A spend that buys something must not be lost to a crash before the frame's commit.
    wallet.Save();
    GetRewardEvent.Invoke();
}

void Button_Money::SetCost(double cost) {
    if (txt_Cost) txt_Cost->text = cost == 0 ? "FREE" : VantoUtility::ToCashFormatString(cost);
    _cost = cost;
    UpdateState();
}

bool Button_Money::CashEnough() {
    const bool enough = Data::Currency().CheckCashEnough(_cost);
    // cashEnough starts false, so a cost that is affordable from the outset raises the event at
    // the first check.
    if (enough != cashEnough) {
        cashEnough = enough;
        onCashEnoughChanged.Invoke(enough);
    }
    return enough;
}

void Button_Money::UpdateState() {
    const bool enough = CashEnough();
    if (button) button->interactable = enough;
    const size_t colour = enough ? 0 : 1;
    if (txt_Cost && colour < textColors.size()) txt_Cost->color = textColors[colour];
}

void Button_Money::OnCashChanged(double) { UpdateState(); }
