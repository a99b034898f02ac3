#pragma once
// The wallet: cash (fractional), gems, tickets and tokens, each kept directly under a preference key
// of its own as decimal text ("CASH_KEY", "GEM_KEY", ...). Every change raises "RefreshCurrency"
// and reports to analytics; gem and ticket spends refuse when the balance is short, cash and token
// spends never refuse and may leave a negative balance. Every change stores the wallet at once, so
// a caller's own Save after a cash change is harmless. Tickets and tokens are whole numbers in 64
// bits, kept within ±kMaxCount (exact as a double) by clamping: no balance or total ever wraps. Cash
// stays within ±kMaxCash: a change that would leave it is refused, and a saved amount beyond it is
// read as 0 and its text kept aside, as an unreadable one is.
#include <cstdint>
#include <string>

#include "game/framework/CurrencyAction.h"
#include "game/framework/ModelBase.h"

class CurrencyDataModel : public ModelBase {
public:
    static constexpr const char* CASH_KEY = "CASH_KEY";
    static constexpr const char* ACCUMULATED_MONEY_KEY = "AccumulatedMoney_Key";
    static constexpr const char* GEM_KEY = "GEM_KEY";
    static constexpr const char* TICKET_KEY = "TICKET_KEY";
    static constexpr const char* ACCUMULATED_TICKETS_GAINED_KEY = "ACCUMULATED_TICKETS_GAINED";
    static constexpr const char* ACCUMULATED_TICKETS_SPENT_KEY = "ACCUMULATED_TICKETS_SPENT";
    static constexpr const char* TOKEN_KEY = "TOKEN_KEY";
    // 2^53: every whole number up to it is exact as a double (analytics, reports, cash comparisons).
    static constexpr int64_t kMaxCount = int64_t{1} << 53;
    // The largest cash amount: a thousand of the money text's last unit (AD, 10^24). Far beyond any
    // game's earnings, and far from the doubles whose sums turn infinite.
    static constexpr double kMaxCash = 1e27;

    void Save() override;
    void Load() override;

    double Cash() const { return cash; }
    double AccumulatedMoney() const { return accumulatedMoney; }
    double GemCount() const { return gemCount; }
    int64_t TicketCount() const { return ticketCount; }
    int64_t AccumulatedTicketsGained() const { return accumulatedTicketsGained; }
    int64_t AccumulatedTicketsSpent() const { return accumulatedTicketsSpent; }
    int64_t TokenCount() const { return tokenCount; }

    bool CheckCashEnough(double other) const { return other <= cash; }
    bool CheckTicketsEnough(int64_t amount) const { return ticketCount >= amount; }
    bool CheckTokenEnough(double cost) const { return cost <= static_cast<double>(tokenCount); }

    // The two texts of every change name the analytics category and the source or pool
    // ("Money_Gain", "CustomerCash"); AddCash does not report and ignores them.
    double AddCash(double add, const std::string& message1, const std::string& message2);
    void CostCash(double cost, const std::string& analyticsPointName, const std::string& pointInfo, bool needPointEvent);
    void AddGem(int64_t gemAdd, const std::string& message1, const std::string& message2);
    // Refused (logged, nothing changed or stored) when the gems are short.
    void CostGem(int64_t costGem, const std::string& message1, const std::string& message2);
    void AddTickets(int64_t amount, const std::string& message1, const std::string& message2);
    // Refused (logged, nothing changed, the wallet still stored) when the tickets are short.
    void CostTickets(int64_t amount, const std::string& message1, const std::string& message2);
    void AddToken(int64_t amount, const std::string& message1, const std::string& message2);
    void CostToken(int64_t cost, const std::string& message1, const std::string& message2, bool needPointEvent);

    // Signed deltas, called before the refresh events.
    CurrencyAction<double> onCashChange;
    CurrencyAction<int64_t> onTicketChange;
    CurrencyAction<double> onTokenChange;

private:
    double cash = 0;
    double accumulatedMoney = 0;
    double gemCount = 0;
    int64_t ticketCount = 0;
    int64_t accumulatedTicketsGained = 0;
    int64_t accumulatedTicketsSpent = 0;
    int64_t tokenCount = 0;
};
