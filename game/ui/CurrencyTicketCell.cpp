/*
 * Keeps the ticket label equal to the wallet's count, reading it anew on each event since the
 * event carries no value.
 */
#include "game/ui/CurrencyTicketCell.h"

#include <string>

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"

void CurrencyTicketCell::OnEnable() {
    EventCenter::AddListener("RefreshCurrency", this, &CurrencyTicketCell::RefreshCurrency);
    // Events raised while disabled were missed, so the count is read now.
    RefreshCurrency();
}

void CurrencyTicketCell::OnDisable() { EventCenter::RemoveListener("RefreshCurrency", this, &CurrencyTicketCell::RefreshCurrency); }

void CurrencyTicketCell::RefreshCurrency() {
    ticketShow = Data::Currency().TicketCount();
    if (engine::Text* text = txt_cashCount.Get()) text->text = std::to_string(ticketShow);
}
