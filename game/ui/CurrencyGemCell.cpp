/*
 * Shows the wallet's gem count, redrawn at once on each currency event. The counting variant is a
 * separate public call that the event does not use; both share gemShow and kill a running count
 * first.
 */
#include "game/ui/CurrencyGemCell.h"

#include <cmath>

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/VantoUtility.h"

void CurrencyGemCell::OnEnable() {
    EventCenter::AddListener("RefreshCurrency", this, &CurrencyGemCell::RefreshCurrency);
    RefreshCurrency();
}

void CurrencyGemCell::OnDisable() {
    EventCenter::RemoveListener("RefreshCurrency", this, &CurrencyGemCell::RefreshCurrency);
    // Stops a count in progress; the next enable writes the current value directly.
    counting_.Kill();
}

void CurrencyGemCell::RefreshCurrency() {
    counting_.Kill();
    gemShow = Data::Currency().GemCount();
    if (engine::Text* text = txt_cashCount.Get()) text->text = VantoUtility::ToCashFormatString(gemShow);
}

void CurrencyGemCell::RefreshCurrencyWithTween() {
    counting_.Kill();
    const double from = gemShow;
    const double to = Data::Currency().GemCount();
    engine::Ref<CurrencyGemCell> self(this);
    counting_ = engine::Tween::FloatFromTo(0, 1, 0.3f, [self, from, to](float t) {
                    if (!self) return;
                    // From 10 to 20 at t 0.5 this gives 15; the end takes the exact target.
                    self->gemShow = t >= 1 ? to : from + (to - from) * t;
                    if (engine::Text* text = self->txt_cashCount.Get())
                        text->text = std::to_string(static_cast<long long>(std::llround(self->gemShow)));
                }).SetTarget(Owner());
}
