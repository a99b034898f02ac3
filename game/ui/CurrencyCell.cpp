/*
 * Copies the wallet's cash into cashShow and writes it as text, at once or through a short count.
 * Both ways first kill a running count, so only one writer is at work.
 */
#include "game/ui/CurrencyCell.h"

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/VantoUtility.h"

void CurrencyCell::OnEnable() {
    EventCenter::AddListener("RefreshCurrency", this, &CurrencyCell::OnCurrencyChanged);
    // Catches up with changes made while the cell was disabled and not listening.
    RefreshCurrency();
}

void CurrencyCell::OnDisable() {
    EventCenter::RemoveListener("RefreshCurrency", this, &CurrencyCell::OnCurrencyChanged);
    counting_.Kill();
}

void CurrencyCell::OnCurrencyChanged() {
    if (tweenOnRefresh) RefreshCurrencyWithTween();
    else RefreshCurrency();
}

void CurrencyCell::RefreshCurrency() {
    counting_.Kill();
    cashShow = Data::Currency().Cash();
    Write(cashShow);
}

void CurrencyCell::RefreshCurrencyWithTween() {
    counting_.Kill();
    // Starts from the shown value: interrupted at 150 on the way to 200, a count to 300 goes on
    // from 150.
    const double from = cashShow;
    const double to = Data::Currency().Cash();
    engine::Ref<CurrencyCell> self(this);
    counting_ = engine::Tween::FloatFromTo(0, 1, 0.3f, [self, from, to](float t) {
                    if (!self) return;
                    // The last step takes the target itself, free of rounding.
                    self->cashShow = t >= 1 ? to : from + (to - from) * t;
                    self->Write(self->cashShow);
                }).SetTarget(Owner());
}

void CurrencyCell::Write(double value) {
    if (engine::Text* text = txt_cashCount.Get()) text->text = VantoUtility::GetCashFormatString(value);
}

std::string CurrencyCell::Shown() const {
    const engine::Text* text = txt_cashCount.Get();
    return text ? text->text : std::string();
}
