/*
 * Holds the player's cash, gems, tickets and tokens, with running totals for some of them, and
 * stores them as decimal text in the preferences. Load parses that text and reads a damaged value
 * as 0 after setting the original aside. The change methods bound the amount, update the fields,
 * save the whole wallet and notify listeners through a CurrencyAction, the EventCenter or both.
 * Cash is saved before listeners hear of it, the other currencies afterwards, so listeners should
 * read the model and not the stored keys.
 */
#include "game/framework/CurrencyDataModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/log/Log.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ModelManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"

using Project::Analytics::Analytics;

CurrencyDataModel& Data::Currency() { return ModelManager::GetModel<CurrencyDataModel>("default"); }

namespace {

// Fixed notation, a point, no grouping, and the shortest digits that read back to the same double,
// whatever the device's language.
std::string DecimalText(double value) {
    // The longest finite double in fixed notation, a tiny one with some three hundred leading
    // zeros, stays under 350 characters, so the buffer holds any of them. 0.1 gives "0.1", and
    // 1e21 gives a 1 with 21 zeros, not an exponent.
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(text, end);
}

// `amount`: a cash amount, refused (read as 0 and kept aside) beyond ±kMaxCash.
template <class T>
T ReadNumber(const std::string& key, bool amount = false) {
    // A key that was never written reads as "0", so a new wallet starts empty without being
    // reported as damaged.
    std::string text = PlayerPrefs::GetString(key, "0");
    T value{};
    // Parsing stops at the first character that does not fit, and `end` shows where: "12abc" stops
    // after 12, and "1.5" read as a count stops at the point. Both are rejected below. A number
    // too large for the type sets ec and leaves value at 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An amount beyond the largest one the wallet keeps was never written by it: a damaged save.
    const bool absurd = amount && ec == std::errc() &&
                        std::abs(double(value)) > CurrencyDataModel::kMaxCash;
    if (absurd) {
        PlayerPrefs::KeepAside(key, text);
        engine::Log::Error("Wallet: " + key + " holds \"" + text + "\", beyond the largest amount of " +
                           DecimalText(CurrencyDataModel::kMaxCash) + "; read as 0 and kept under " + key +
                           "_Unreadable (" + PlayerPrefs::Location() + ")");
        return T{};
    }
    // The text "nan" or "inf" parses as a double without an error, hence the finite check. NaN
    // gets this far even for a cash amount, because its comparison with kMaxCash is false.
    if (ec != std::errc() || end != text.data() + text.size() || (std::is_floating_point_v<T> && !std::isfinite(double(value)))) {
        // Kept aside before the next change writes the key again.
        PlayerPrefs::SetString(key + "_Unreadable", text);
        engine::Log::Error("Wallet: " + key + " holds an unreadable amount \"" + text + "\", read as 0; kept under " + key +
                           "_Unreadable (" + PlayerPrefs::Location() + ")");
        return T{};
    }
    return value;
}

// A count within ±kMaxCount; a saved one beyond it is clamped (and said so) rather than wrapped.
int64_t ReadCount(const std::string& key) {
    // Text too large for int64_t has already become 0 here. The clamp handles numbers that fit the
    // type but exceed kMaxCount, and keeps their sign.
    const int64_t value = ReadNumber<int64_t>(key);
    const int64_t clamped = std::clamp(value, -CurrencyDataModel::kMaxCount, CurrencyDataModel::kMaxCount);
    if (clamped != value)
        engine::Log::Warning("Wallet: " + key + " holds " + std::to_string(value) + ", beyond the largest count; read as " +
                             std::to_string(clamped) + " (" + PlayerPrefs::Location() + ")");
    return clamped;
}

int64_t ClampCount(int64_t value) { return std::clamp(value, -CurrencyDataModel::kMaxCount, CurrencyDataModel::kMaxCount); }

// `count` + `delta` kept within ±kMaxCount; with both clamped first the sum cannot overflow.
int64_t AddCount(int64_t count, int64_t delta) { return ClampCount(ClampCount(count) + ClampCount(delta)); }

// Sends the event in two forms, a design path such as NoCoin:Star_012 and a record with named
// fields. Callers test the balance after a change, not whether it has just crossed zero, so a
// further change that leaves it at or below zero sends the event again.
void SendZeroBalance(const std::string& kind) {
    Analytics::DesignEvent(kind + ":Star_" + PlayerFacts::StarText());
    Analytics::LogEvent(kind, {{"Level", PlayerFacts::Level()}, {"Star", PlayerFacts::StarText()}, {"ExpLevel", PlayerFacts::ExpLevel()}});
}

// The design path: category, ":Star_", three-digit stars, pool piece, source, number piece, amount.
void SendChangeDesignEvent(const std::string& category, const std::string& poolPiece, const std::string& source,
                           const std::string& numberPiece, const std::string& amountText, double amount) {
    // The amount follows numberPiece with no colon between them. Category Shop, 12 stars, pool
    // piece ":Gem_spend_pool:", source Revive, number piece ":Gem_spend_number" and 50 give
    // Shop:Star_012:Gem_spend_pool:Revive:Gem_spend_number50, and 50 is also passed as the event's
    // value.
    Analytics::DesignEvent(category + ":Star_" + PlayerFacts::StarText() + poolPiece + source + numberPiece + amountText, amount);
}

}  // namespace

// Writes all seven values whichever of them changed, so a change method needs just this one call.
// The doubles go through DecimalText, whose text reads back to the same value.
void CurrencyDataModel::Save() {
    PlayerPrefs::SetString(CASH_KEY, DecimalText(cash));
    PlayerPrefs::SetString(ACCUMULATED_MONEY_KEY, DecimalText(accumulatedMoney));
    PlayerPrefs::SetString(GEM_KEY, DecimalText(gemCount));
    PlayerPrefs::SetString(TICKET_KEY, std::to_string(ticketCount));
    PlayerPrefs::SetString(ACCUMULATED_TICKETS_GAINED_KEY, std::to_string(accumulatedTicketsGained));
    PlayerPrefs::SetString(ACCUMULATED_TICKETS_SPENT_KEY, std::to_string(accumulatedTicketsSpent));
    PlayerPrefs::SetString(TOKEN_KEY, std::to_string(tokenCount));
}

void CurrencyDataModel::Load() {
    // The flag turns on the kMaxCash check. AddCash and CostCash keep the balance within the same
    // bound, so what they accept is also accepted at the next start.
    cash = ReadNumber<double>(CASH_KEY, true);
    accumulatedMoney = ReadNumber<double>(ACCUMULATED_MONEY_KEY, true);
    // Gems are whole numbers; read as a double so that no stored count can overflow on the way back.
    gemCount = ReadNumber<double>(GEM_KEY);
    ticketCount = ReadCount(TICKET_KEY);
    accumulatedTicketsGained = ReadCount(ACCUMULATED_TICKETS_GAINED_KEY);
    accumulatedTicketsSpent = ReadCount(ACCUMULATED_TICKETS_SPENT_KEY);
    tokenCount = ReadCount(TOKEN_KEY);
}

// Returns what was really added: the amount itself, or 0 when it is refused, in which case nothing
// is saved or announced. A negative amount is accepted and lowers the running total as well.
double CurrencyDataModel::AddCash(double add, const std::string&, const std::string&) {
    // A NaN or infinite amount would be saved as text that no later start can read; one beyond the
    // largest amount would be refused by the next start.
    if (!std::isfinite(add) || !(std::abs(cash + add) <= kMaxCash)) {
        engine::Log::Error("Wallet: refused to add the cash amount " + std::to_string(add));
        return 0;
    }
    cash += add;
    // The total is capped where the balance would be refused. It can reach kMaxCash while the
    // balance is still small, and cash can still be added after that.
    accumulatedMoney = std::clamp(accumulatedMoney + add, -kMaxCash, kMaxCash);
    // Saving first means that a listener which reads the store already finds the new balance.
    Save();
    onCashChange.Invoke(add);
    EventCenter::Invoke("RefreshCurrency");
    if (cash <= 0) SendZeroBalance("NoCoin");
    return add;
}

// The cost is not compared with the balance, so a caller that must not overdraw has to check
// first: spending 30 from 20 leaves -10. The running total stays as it is.
void CurrencyDataModel::CostCash(double cost, const std::string& analyticsPointName, const std::string& pointInfo, bool needPointEvent) {
    if (!std::isfinite(cost) || !(std::abs(cash - cost) <= kMaxCash)) {
        engine::Log::Error("Wallet: refused to spend the cash amount " + std::to_string(cost));
        return;
    }
    cash -= cost;
    Save();
    // Listeners receive a signed change, so a cost of 30 reaches them as -30.
    onCashChange.Invoke(-cost);
    if (cash <= 0) SendZeroBalance("NoCoin");
    // The flag governs only the two spending events. Listeners, the zero-balance event and the
    // refresh come either way.
    if (needPointEvent) {
        SendChangeDesignEvent(analyticsPointName, ":Money_spend_pool:", pointInfo, ":Money_spend_number", DecimalText(cost), cost);
        Analytics::LogEvent(analyticsPointName, {{"Level", PlayerFacts::Level()},
                                                 {"Star", PlayerFacts::StarText()},
                                                 {"ExpLevel", PlayerFacts::ExpLevel()},
                                                 {"Money_spend_pool", pointInfo},
                                                 {"Money_spend_number", cost}});
    }
    EventCenter::Invoke("RefreshCurrency");
}

void CurrencyDataModel::AddGem(int64_t gemAdd, const std::string& message1, const std::string& message2) {
    // The amount and the resulting count are bounded separately. The events below carry the
    // bounded amount, even when the count hit its limit and grew by less.
    gemAdd = ClampCount(gemAdd);
    gemCount = std::clamp(gemCount + static_cast<double>(gemAdd), -static_cast<double>(kMaxCount), static_cast<double>(kMaxCount));
    if (gemCount <= 0) SendZeroBalance("NoGem");
    SendChangeDesignEvent(message1, ":Gem_gain_source:", message2, ":Gem_gain_number", std::to_string(gemAdd), gemAdd);
    Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                   {"Star", PlayerFacts::StarCount()},
                                   {"ExpLevel", PlayerFacts::ExpLevel()},
                                   {"Gem_gain_source", message2},
                                   {"Gem_gain_number", gemAdd}});
    // At this point the stored text still holds the old count; the new one is in gemCount until
    // Save writes it.
    EventCenter::Invoke("RefreshCurrency");
    Save();
}

void CurrencyDataModel::CostGem(int64_t costGem, const std::string& message1, const std::string& message2) {
    costGem = ClampCount(costGem);
    // A cost equal to the balance passes and leaves 0. A larger one changes nothing: with 40 gems,
    // a cost of 50 is logged and returns before any event or save. The method returns no result,
    // so the caller has to compare the balance itself to know.
    if (gemCount < static_cast<double>(costGem)) {
        engine::Log::Error(std::to_string(costGem) + "大于当前钻石数量");
        return;
    }
    gemCount = std::clamp(gemCount - static_cast<double>(costGem), -static_cast<double>(kMaxCount), static_cast<double>(kMaxCount));
    if (gemCount <= 0) Analytics::DesignEvent("NoGem:Star" + std::to_string(PlayerFacts::StarCount()));
    SendChangeDesignEvent(message1, ":Gem_spend_pool:", message2, ":Gem_spend_number", std::to_string(costGem), costGem);
    Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                   {"Star", PlayerFacts::StarText()},
                                   {"Gem_spend_pool", message2},
                                   {"Gem_spend_number", costGem}});
    EventCenter::Invoke("RefreshCurrency");
    Save();
}

void CurrencyDataModel::AddTickets(int64_t amount, const std::string& message1, const std::string& message2) {
    amount = ClampCount(amount);
    // Kept because the count may be capped. At 5 below kMaxCount, adding 20 raises it by only 5:
    // listeners get 5, while the running total is given 20 and the events report 20.
    const int64_t before = ticketCount;
    ticketCount = AddCount(ticketCount, amount);
    accumulatedTicketsGained = AddCount(accumulatedTicketsGained, amount);
    engine::Log::Info("累计获得票券accumulatedTicketsGained:" + std::to_string(accumulatedTicketsGained));
    onTicketChange.Invoke(ticketCount - before);
    EventCenter::Invoke("RefreshCurrency");
    SendChangeDesignEvent(message1, ":Ticket_gain_source:", message2, ":Ticket_gain_number", std::to_string(amount), amount);
    Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                   {"Star", PlayerFacts::StarText()},
                                   {"Ticket_gain_source", message2},
                                   {"Ticket_gain_number", amount}});
    Save();
}

void CurrencyDataModel::CostTickets(int64_t amount, const std::string& message1, const std::string& message2) {
    amount = ClampCount(amount);
    if (ticketCount < amount) {
        engine::Log::Error(std::to_string(amount) + "超过当前票券数量。");
    } else {
        const int64_t before = ticketCount;
        // The negation cannot overflow, because amount was clamped to a symmetric range; the
        // lowest int64_t would have no positive counterpart.
        ticketCount = AddCount(ticketCount, -amount);
        // Spending has a total of its own, so a cost of 30 lowers the count by 30 and raises this
        // by 30, leaving the gained total alone.
        accumulatedTicketsSpent = AddCount(accumulatedTicketsSpent, amount);
        engine::Log::Info("累计使用票券accumulatedTicketsSpent:" + std::to_string(accumulatedTicketsSpent));
        onTicketChange.Invoke(ticketCount - before);
        EventCenter::Invoke("RefreshCurrency");
        SendChangeDesignEvent(message1, ":Ticket_spend_pool:", message2, ":Ticket_spend_number", std::to_string(amount), amount);
        Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                       {"Star", PlayerFacts::StarText()},
                                       {"Ticket_spend_pool", message2},
                                       {"Ticket_spend_number", amount}});
    }
    // The refused branch gets here too and writes the unchanged values again.
    Save();
}

void CurrencyDataModel::AddToken(int64_t amount, const std::string& message1, const std::string& message2) {
    amount = ClampCount(amount);
    const int64_t before = tokenCount;
    tokenCount = AddCount(tokenCount, amount);
    // The difference is taken in int64_t and converted afterwards, so the subtraction itself loses
    // no digits.
    onTokenChange.Invoke(static_cast<double>(tokenCount - before));
    if (tokenCount <= 0) SendZeroBalance("NoToken");
    SendChangeDesignEvent(message1, ":Token_gain_source:", message2, ":Token_gain_number", std::to_string(amount), amount);
    Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                   {"Star", PlayerFacts::StarText()},
                                   {"ExpLevel", PlayerFacts::ExpLevel()},
                                   {"Token_gain_source", message2},
                                   {"Token_gain_number", amount}});
    EventCenter::Invoke("RefreshCurrency");
    // Token changes send this second event besides the shared one. A new method that changes
    // tokens has to send both to reach the same listeners.
    EventCenter::Invoke("RefreshTokenCount");
    Save();
}

// Unlike CostGem and CostTickets, this does not refuse a cost above the balance: 5 tokens less 8
// leaves -3, which is stored as it is, and listeners get -8. The floor is -kMaxCount.
void CurrencyDataModel::CostToken(int64_t cost, const std::string& message1, const std::string& message2, bool needPointEvent) {
    cost = ClampCount(cost);
    const int64_t before = tokenCount;
    tokenCount = AddCount(tokenCount, -cost);
    onTokenChange.Invoke(static_cast<double>(tokenCount - before));
    if (tokenCount <= 0) SendZeroBalance("NoToken");
    // The zero-balance event above does not depend on this flag, so a silent cost can still report
    // that the tokens ran out.
    if (needPointEvent) {
        SendChangeDesignEvent(message1, ":Token_spend_pool:", message2, ":Token_spend_number", std::to_string(cost), cost);
        Analytics::LogEvent(message1, {{"Level", PlayerFacts::Level()},
                                       {"Star", PlayerFacts::StarText()},
                                       {"ExpLevel", PlayerFacts::ExpLevel()},
                                       {"Token_spend_pool", message2},
                                       {"Token_spend_number", cost}});
    }
    EventCenter::Invoke("RefreshCurrency");
    EventCenter::Invoke("RefreshTokenCount");
    Save();
}
