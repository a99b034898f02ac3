/*
 * Keeps the token label equal to the wallet's count, listening to the tokens' own event instead of
 * the general currency one.
 */
#include "game/ui/CurrencyTokenCell.h"

#include <string>

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"

void CurrencyTokenCell::OnEnable() {
    EventCenter::AddListener("RefreshTokenCount", this, &CurrencyTokenCell::RefreshCurrency);
    // Draws the count without waiting for the first event.
    RefreshCurrency();
}

void CurrencyTokenCell::OnDisable() { EventCenter::RemoveListener("RefreshTokenCount", this, &CurrencyTokenCell::RefreshCurrency); }

void CurrencyTokenCell::RefreshCurrency() {
    tokenShow = Data::Currency().TokenCount();
    if (engine::Text* text = txt_cashCount.Get()) text->text = std::to_string(tokenShow);
}
