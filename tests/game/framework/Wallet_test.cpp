/*
 * Checks the wallet through its public calls and compares four results of each change: the balance
 * in memory, the text in PlayerPrefs, the analytics reports and the events raised. The fixture
 * puts local analytics clients into the application and records refresh events by name, so a test
 * can read back what a change sent out. Data::Currency loads from PlayerPrefs when first used, so
 * stored texts have to be set before that or be followed by Load. Cash, gems, tickets and tokens
 * follow different rules when short or at a limit: cash past its largest amount is refused, ticket
 * and token counts are clamped, and gem and ticket spends are refused when short.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdint>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"

namespace {

class WalletTest : public ::testing::Test {
protected:
    // The clients and listeners are in place before a test first touches the wallet, so reports
    // and events from the very first change are recorded too.
    void SetUp() override {
        engine::Log::AddSink(log);
        app.SetService<engine::DesignAnalyticsClient>(design);
        app.SetService<engine::EventAnalyticsClient>(events);
        // Capturing the name by value copies a pointer to a string literal, which stays valid
        // after the loop. Both names go into one list, so their order relative to each other can
        // be checked.
        for (const char* name : {"RefreshCurrency", "RefreshTokenCount"})
            EventCenter::AddListener(name, this, [this, name] { raised.push_back(name); });
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    CurrencyDataModel& Wallet() { return Data::Currency(); }
    std::vector<std::string> DesignIds() const { return design->RecentDesignEventIds(); }
    std::vector<engine::LoggedEvent> Events() const { return events->RecentEvents(); }
    // Forgets what the preparing changes reported, so the assertions after it see just the step
    // under test. Balances and stored texts are left as they are.
    void ClearReports() {
        design->Journal().ClearMemory();
        events->Journal().ClearMemory();
        raised.clear();
        log->Clear();
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<engine::LocalDesignAnalytics> design = std::make_shared<engine::LocalDesignAnalytics>("");
    std::shared_ptr<engine::LocalEventAnalytics> events = std::make_shared<engine::LocalEventAnalytics>("");
    // Names of the refresh events in the order they were raised, repeats included.
    std::vector<std::string> raised;
};

using P = engine::EventParameter;

}  // namespace

TEST_F(WalletTest, FreshStoreLoadsZeroAndStoredTextsLoadBack) {
    EXPECT_EQ(Wallet().Cash(), 0);
    EXPECT_EQ(Wallet().GemCount(), 0);
    EXPECT_EQ(Wallet().TicketCount(), 0);
    EXPECT_EQ(Wallet().TokenCount(), 0);

    // Written after the wallet was already loaded by the checks above, so the new texts have no
    // effect until the explicit Load.
    PlayerPrefs::SetString("CASH_KEY", "1234.75");
    PlayerPrefs::SetString("AccumulatedMoney_Key", "100000000000000000000");
    PlayerPrefs::SetString("GEM_KEY", "40");
    PlayerPrefs::SetString("TICKET_KEY", "3");
    PlayerPrefs::SetString("ACCUMULATED_TICKETS_GAINED", "7");
    PlayerPrefs::SetString("ACCUMULATED_TICKETS_SPENT", "4");
    PlayerPrefs::SetString("TOKEN_KEY", "-2");
    Wallet().Load();
    EXPECT_EQ(Wallet().Cash(), 1234.75);
    // Twenty zeros are more than a 64-bit integer can hold, so this amount has to be read as
    // floating point.
    EXPECT_EQ(Wallet().AccumulatedMoney(), 1e20);
    EXPECT_EQ(Wallet().GemCount(), 40);
    EXPECT_EQ(Wallet().TicketCount(), 3);
    EXPECT_EQ(Wallet().AccumulatedTicketsGained(), 7);
    EXPECT_EQ(Wallet().AccumulatedTicketsSpent(), 4);
    EXPECT_EQ(Wallet().TokenCount(), -2);
}

TEST_F(WalletTest, EveryChangeStoresPlainDecimalTextThatReadsBackExactly) {
    Wallet().AddGem(40, "Gem_Gain", "Shop");
    EXPECT_EQ(PlayerPrefs::GetString("GEM_KEY"), "40");

    // Cash is stored with the change itself, so a caller that forgets Save loses nothing.
    Wallet().AddCash(1e21, "Money_Gain", "CustomerCash");
    EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY"), "1000000000000000000000") << "no exponent, no grouping";
    // Brings cash back to 0. On top of 1e21 the next two gains would vanish, since neighbouring
    // doubles are more than 100000 apart there.
    Wallet().CostCash(1e21, "Money_Spend", "Build", false);
    Wallet().AddCash(0.1, "Money_Gain", "CustomerCash");
    Wallet().AddCash(0.2, "Money_Gain", "CustomerCash");
    // 0.1 + 0.2 isn't exactly 0.3 in binary. The stored text needs all 17 digits to give back the
    // same double; "0.3" would load as a different one.
    EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY"), "0.30000000000000004");
    Wallet().Save();  // a caller's own save stays harmless
    // The value is taken before Load and compared exactly, without a tolerance, so a text that
    // loses even the last bit fails.
    double expected = Wallet().Cash();
    Wallet().Load();
    EXPECT_EQ(Wallet().Cash(), expected);
    EXPECT_EQ(Wallet().GemCount(), 40);
}

TEST_F(WalletTest, UnreadableStoredAmountLoadsAsZeroAndIsKeptAside) {
    // With a comma the whole text counts as unreadable; it is not cut down to 12. The ticket text
    // has twenty digits, more than int64_t can hold (its largest value has nineteen).
    PlayerPrefs::SetString("CASH_KEY", "12,5");
    PlayerPrefs::SetString("TICKET_KEY", "99999999999999999999");
    // This first use of the wallet triggers the load, which logs one error for each of the two bad
    // keys.
    EXPECT_EQ(Wallet().Cash(), 0);
    EXPECT_EQ(Wallet().TicketCount(), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
    // The gain overwrites CASH_KEY, so from here on the copy under the _Unreadable key is the one
    // place that still has the old text.
    Wallet().AddCash(5, "Money_Gain", "Test");
    EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY"), "5");
    EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY_Unreadable"), "12,5") << "the lost text survives the next save";
    EXPECT_EQ(PlayerPrefs::GetString("TICKET_KEY_Unreadable"), "99999999999999999999");
}

// Finite but absurd: ±1e308 in CASH_KEY was once taken, and every later change made it infinite
// and was refused, so the wallet froze.
TEST_F(WalletTest, ACashAmountBeyondTheLargestLoadsAsZeroIsKeptAsideAndCannotBeReachedByChanges) {
    // Makes the wallet and gets its first load over with. Otherwise the first round would load
    // twice, once on access and once by Load, and count four errors instead of two.
    Wallet();
    for (const char* saved : {"1e308", "-1e308", "1e28"}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::SetString("CASH_KEY", saved);
        PlayerPrefs::SetString("AccumulatedMoney_Key", saved);
        // Cleared per round, so the count of two stands for one error from CASH_KEY and one from
        // AccumulatedMoney_Key.
        log->Clear();
        Wallet().Load();
        EXPECT_EQ(Wallet().Cash(), 0);
        EXPECT_EQ(Wallet().AccumulatedMoney(), 0);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
        // The message quotes the text as it was stored, "1e28" for instance, not a number
        // formatted again.
        EXPECT_TRUE(log->Contains("CASH_KEY holds \"" + std::string(saved) + "\""));
        EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY_Unreadable"), saved);
        EXPECT_EQ(PlayerPrefs::GetString("AccumulatedMoney_Key_Unreadable"), saved);
    }
    const double largest = CurrencyDataModel::kMaxCash;
    EXPECT_EQ(Wallet().AddCash(largest, "Money_Gain", "Test"), largest);
    // The step is a millionth of the limit because a small one would prove nothing: adding 1 to so
    // large a double gives the same double back. The result is the change made, here 0.
    EXPECT_EQ(Wallet().AddCash(largest / 1e6, "Money_Gain", "Test"), 0) << "refused past the largest amount";
    // From +largest this would lead to -2 * largest, past the limit on the negative side, so the
    // spend is refused whole and the balance stays. Cash isn't clamped the way tickets and tokens
    // are.
    Wallet().CostCash(3 * largest, "Money_Spend", "Test", false);
    EXPECT_EQ(Wallet().Cash(), largest);
    log->Clear();
    Wallet().Load();
    EXPECT_EQ(Wallet().Cash(), largest) << "what a change leaves always reads back";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

// Tickets and tokens once counted in 32 bits: a balance past 2^31 wrapped (undefined behaviour) and a
// stored one past it was read as unreadable, i.e. lost. They count in 64 bits, clamped to ±2^53.
TEST_F(WalletTest, TicketAndTokenCountsPassThirtyTwoBitsAndClampInsteadOfWrapping) {
    constexpr int64_t kMax = CurrencyDataModel::kMaxCount;
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    // One row is one stored text, one change and one getter. The row names the key it fills, and
    // the same key is read back at the end.
    struct Case {
        const char* name;
        const char* key;
        const char* stored;
        std::function<void(CurrencyDataModel&)> change;
        // Takes the wallet as const, so reading the result can't change it.
        std::function<int64_t(const CurrencyDataModel&)> read;
        // The near misses are worked out by hand: 2147483647 + 1 = 2147483648 and -2147483648 - 1
        // = -2147483649. For the huge changes even 64 bits are too few: 5 + 9223372036854775807
        // would overflow int64_t, so the limit has to be applied without first forming that sum.
        int64_t expected;
    } cases[] = {
        {"tickets past 2^31", "TICKET_KEY", "2147483647", [](auto& w) { w.AddTickets(1, "Ticket_Gain", "Shop"); },
         [](auto& w) { return w.TicketCount(); }, int64_t{2147483648}},
        {"tickets gained past 2^31", "ACCUMULATED_TICKETS_GAINED", "2147483647",
         [](auto& w) { w.AddTickets(1, "Ticket_Gain", "Shop"); }, [](auto& w) { return w.AccumulatedTicketsGained(); },
         int64_t{2147483648}},
        {"a stored ticket count past 2^31", "TICKET_KEY", "9999999999", [](auto&) {},
         [](auto& w) { return w.TicketCount(); }, int64_t{9999999999}},
        {"tokens below -2^31", "TOKEN_KEY", "-2147483648", [](auto& w) { w.CostToken(1, "Token_Spend", "Skill", false); },
         [](auto& w) { return w.TokenCount(); }, int64_t{-2147483649}},
        {"the largest ticket gain", "TICKET_KEY", "5", [=](auto& w) { w.AddTickets(kHuge, "Ticket_Gain", "Shop"); },
         [](auto& w) { return w.TicketCount(); }, kMax},
        {"the largest token spend", "TOKEN_KEY", "-5", [=](auto& w) { w.CostToken(kHuge, "Token_Spend", "Skill", true); },
         [](auto& w) { return w.TokenCount(); }, -kMax},
        {"a stored token count past 2^53", "TOKEN_KEY", "9007199254740993", [](auto&) {},
         [](auto& w) { return w.TokenCount(); }, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the earlier rows stored, lifetime counts included; the other amounts then
        // load as 0.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(c.key, c.stored);
        Wallet().Load();
        c.change(Wallet());
        EXPECT_EQ(c.read(Wallet()), c.expected);
        // Needed for the rows without a change. Load clamps 9007199254740993 to 9007199254740992
        // in memory, and this Save puts the clamped number into the store, where the last check of
        // the round looks for it.
        Wallet().Save();
        Wallet().Load();
        EXPECT_EQ(c.read(Wallet()), c.expected) << "stored as plain decimal text that reads back";
        EXPECT_EQ(PlayerPrefs::GetString(c.key), std::to_string(c.expected));
    }
    // The clamped load leaves a log line with the number that was stored, one above 2^53.
    EXPECT_TRUE(log->Contains("TOKEN_KEY holds 9007199254740993"));
}

TEST_F(WalletTest, ChangeActionsGetTheChangeMadeWhenAGainIsClamped) {
    std::vector<int64_t> ticketDeltas;
    std::vector<double> tokenDeltas;
    // Ticket deltas arrive as int64_t and token deltas as double. 2^53 is exact in a double, so
    // the token comparison needs no tolerance.
    Wallet().onTicketChange.Add(this, [&](int64_t d) { ticketDeltas.push_back(d); });
    Wallet().onTokenChange.Add(this, [&](double d) { tokenDeltas.push_back(d); });
    Wallet().AddTickets(CurrencyDataModel::kMaxCount - 1, "Ticket_Gain", "Shop");
    // One place is left below the limit, so of the 5 tickets asked for 1 is added, and 1 is what
    // the action gets.
    Wallet().AddTickets(5, "Ticket_Gain", "Shop");
    Wallet().AddToken(CurrencyDataModel::kMaxCount, "Token_Gain", "Quest");
    // The count is already at its limit, so nothing is added. The action still runs, with 0.
    Wallet().AddToken(1, "Token_Gain", "Quest");
    EXPECT_EQ(ticketDeltas, (std::vector<int64_t>{CurrencyDataModel::kMaxCount - 1, 1}));
    EXPECT_EQ(tokenDeltas, (std::vector<double>{static_cast<double>(CurrencyDataModel::kMaxCount), 0.0}));
}

TEST_F(WalletTest, AmountsThatAreNotFiniteAreRefused) {
    // Starts from 10, so that a refusal that wipes the balance shows up in the last check, which
    // asks for at least 10.
    Wallet().AddCash(10, "Money_Gain", "Test");
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        Wallet().AddCash(bad, "Money_Gain", "Test");
        Wallet().CostCash(bad, "Money_Spend", "Test", false);
    }
    // Finite by itself, but twice this amount is infinity. The balance has to stay finite both in
    // memory and after a reload.
    Wallet().AddCash(std::numeric_limits<double>::max(), "Money_Gain", "Test");
    Wallet().AddCash(std::numeric_limits<double>::max(), "Money_Gain", "Test");
    EXPECT_TRUE(std::isfinite(Wallet().Cash()));
    Wallet().Load();
    EXPECT_TRUE(std::isfinite(Wallet().Cash())) << "what was stored reads back";
    EXPECT_GE(Wallet().Cash(), 10);
}

TEST_F(WalletTest, GemAndTicketSpendsRefuseWhenShort) {
    Wallet().AddGem(40, "Gem_Gain", "Shop");
    Wallet().AddTickets(1, "Ticket_Gain", "Shop");
    ClearReports();

    // Only the stored text goes; the wallet in memory still has its 40 gems. If the key exists
    // after the refused spend, something was written.
    PlayerPrefs::DeleteKey("GEM_KEY");
    Wallet().CostGem(50, "Gem_Spend", "Skin");
    EXPECT_EQ(Wallet().GemCount(), 40);
    EXPECT_TRUE(log->Contains("50大于当前钻石数量"));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(DesignIds().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("GEM_KEY")) << "a refused gem spend stores nothing";

    // Same trick with the opposite result: the key comes back as "1", because a refused ticket
    // spend stores the unchanged wallet.
    PlayerPrefs::DeleteKey("TICKET_KEY");
    Wallet().CostTickets(2, "Ticket_Spend", "RV");
    EXPECT_EQ(Wallet().TicketCount(), 1);
    EXPECT_EQ(Wallet().AccumulatedTicketsSpent(), 0);
    EXPECT_TRUE(log->Contains("2超过当前票券数量。"));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(PlayerPrefs::GetString("TICKET_KEY"), "1") << "a refused ticket spend still stores the wallet";

    // Spending exactly what is left is allowed. The two checks below show the same inclusive
    // comparison: with 0 tickets, 0 is enough and 1 is not.
    Wallet().CostTickets(1, "Ticket_Spend", "RV");
    EXPECT_EQ(Wallet().TicketCount(), 0);
    EXPECT_EQ(Wallet().AccumulatedTicketsSpent(), 1);
    EXPECT_TRUE(log->Contains("累计使用票券accumulatedTicketsSpent:1"));
    EXPECT_EQ(PlayerPrefs::GetString("ACCUMULATED_TICKETS_SPENT"), "1");
    EXPECT_TRUE(Wallet().CheckTicketsEnough(0));
    EXPECT_FALSE(Wallet().CheckTicketsEnough(1));
}

TEST_F(WalletTest, CashAndTokenSpendsNeverRefuseAndReportTheEmptyBalance) {
    Wallet().AddCash(100, "Money_Gain", "CustomerCash");
    Wallet().AddToken(1, "Token_Gain", "Quest");
    ClearReports();

    EXPECT_FALSE(Wallet().CheckCashEnough(150));
    // 100 - 150 leaves -50. The last argument turns off the spend report, but the report of the
    // empty balance still goes out, in both the design and the event analytics.
    Wallet().CostCash(150, "Money_Spend", "Build", false);
    EXPECT_EQ(Wallet().Cash(), -50);
    // Lifetime cash counts gains alone, so it stays at 100.
    EXPECT_EQ(Wallet().AccumulatedMoney(), 100) << "spending does not lower the lifetime cash";
    EXPECT_EQ(PlayerPrefs::GetString("CASH_KEY"), "-50");
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"NoCoin:Star_000"}));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "NoCoin");
    EXPECT_EQ(Events()[0].parameters, (std::vector<P>{{"Level", 1}, {"Star", "000"}, {"ExpLevel", 1}}));
    EXPECT_EQ(raised, (std::vector<std::string>{"RefreshCurrency"}));
    // Separates the cash half from the token half; each expects exactly one event.
    ClearReports();

    EXPECT_FALSE(Wallet().CheckTokenEnough(3));
    Wallet().CostToken(3, "Token_Spend", "Skill", false);
    EXPECT_EQ(Wallet().TokenCount(), -2);
    EXPECT_EQ(PlayerPrefs::GetString("TOKEN_KEY"), "-2");
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"NoToken:Star_000"})) << "no spend report unless asked";
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "NoToken");
    // A token change raises two events, the general refresh first and the token one after it. A
    // cash change raises just the first.
    EXPECT_EQ(raised, (std::vector<std::string>{"RefreshCurrency", "RefreshTokenCount"}));
}

// The amounts are chosen so that no balance runs out: 5 gems, 1 ticket, 379.5 cash and 1 token
// remain. Otherwise reports of empty balances would be mixed into the lists below.
TEST_F(WalletTest, ChangeReportsCarryCategorySourceAndAmount) {
    Wallet().AddGem(25, "Gem_Gain", "DailyReward");
    Wallet().AddTickets(2, "Ticket_Gain", "Shop");
    Wallet().AddCash(500, "Money_Gain", "CustomerCash");
    Wallet().AddToken(5, "Token_Gain", "Quest");
    Wallet().CostGem(20, "Gem_Spend", "Skin");
    Wallet().CostTickets(1, "Ticket_Spend", "RVTables");
    Wallet().CostCash(120.5, "Money_Spend", "Build_1161", true);
    Wallet().CostToken(4, "Token_Spend", "SkillTree", true);

    // Seven reports for eight changes, in the order of the calls, since the cash gain sends none.
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{
                               "Gem_Gain:Star_000:Gem_gain_source:DailyReward:Gem_gain_number25",
                               "Ticket_Gain:Star_000:Ticket_gain_source:Shop:Ticket_gain_number2",
                               "Token_Gain:Star_000:Token_gain_source:Quest:Token_gain_number5",
                               "Gem_Spend:Star_000:Gem_spend_pool:Skin:Gem_spend_number20",
                               "Ticket_Spend:Star_000:Ticket_spend_pool:RVTables:Ticket_spend_number1",
                               "Money_Spend:Star_000:Money_spend_pool:Build_1161:Money_spend_number120.5",
                               "Token_Spend:Star_000:Token_spend_pool:SkillTree:Token_spend_number4",
                           }))
        << "adding cash reports nothing";
    auto records = design->Journal().RecentOfType("design");
    ASSERT_EQ(records.size(), 7u);
    // Index 5 is the Money_Spend report. The amount also travels as a number, apart from its text
    // in the id, with its fraction kept.
    EXPECT_EQ(records[5]["value"], 120.5);

    // The parameter lists differ on purpose and are compared exactly. Gem_Gain sends the star
    // count as the number 0 where the others send the text "000", and ExpLevel is absent from
    // Gem_Spend and both ticket events.
    std::vector<engine::LoggedEvent> expected{
        {"Gem_Gain", {{"Level", 1}, {"Star", 0}, {"ExpLevel", 1}, {"Gem_gain_source", "DailyReward"}, {"Gem_gain_number", 25}}},
        {"Ticket_Gain", {{"Level", 1}, {"Star", "000"}, {"Ticket_gain_source", "Shop"}, {"Ticket_gain_number", 2}}},
        {"Token_Gain", {{"Level", 1}, {"Star", "000"}, {"ExpLevel", 1}, {"Token_gain_source", "Quest"}, {"Token_gain_number", 5}}},
        {"Gem_Spend", {{"Level", 1}, {"Star", "000"}, {"Gem_spend_pool", "Skin"}, {"Gem_spend_number", 20}}},
        {"Ticket_Spend", {{"Level", 1}, {"Star", "000"}, {"Ticket_spend_pool", "RVTables"}, {"Ticket_spend_number", 1}}},
        {"Money_Spend",
         {{"Level", 1}, {"Star", "000"}, {"ExpLevel", 1}, {"Money_spend_pool", "Build_1161"}, {"Money_spend_number", 120.5}}},
        {"Token_Spend", {{"Level", 1}, {"Star", "000"}, {"ExpLevel", 1}, {"Token_spend_pool", "SkillTree"}, {"Token_spend_number", 4}}},
    };
    auto sent = Events();
    // Stops the test on a different count, because the loop indexes both lists by the same i.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, expected[i].name);
        EXPECT_EQ(sent[i].parameters, expected[i].parameters) << expected[i].name;
    }
}

TEST_F(WalletTest, SpendingTheLastGemReportsTheUnpaddedStarCount) {
    Wallet().AddGem(40, "Gem_Gain", "Shop");
    ClearReports();
    Wallet().CostGem(40, "Gem_Spend", "Skin");
    EXPECT_EQ(Wallet().GemCount(), 0);
    ASSERT_FALSE(DesignIds().empty());
    // First in the list, so the empty balance is reported ahead of the spend itself. Its star part
    // is "Star0", unlike the "Star_000" of the other ids.
    EXPECT_EQ(DesignIds()[0], "NoGem:Star0");
    EXPECT_EQ(Events().size(), 1u) << "no NoGem named event after a spend";
}

TEST_F(WalletTest, ChangeActionsGetSignedDeltasBeforeTheRefresh) {
    std::vector<std::string> order;
    // Builds a handler that appends its label and delta, such as "cash-4". The label is copied
    // into the handler because the argument is a temporary, while order is shared by all handlers.
    // The auto parameter lets one lambda serve both int64_t and double deltas.
    auto note = [&](const std::string& what) {
        return [&order, what](auto delta) { order.push_back(what + std::to_string(static_cast<int>(delta))); };
    };
    Wallet().onCashChange.Add(this, note("cash"));
    Wallet().onTicketChange.Add(this, note("ticket"));
    Wallet().onTokenChange.Add(this, note("token"));
    // Registered under the address of order, as a listener apart from the fixture's own for the
    // same event.
    EventCenter::AddListener("RefreshCurrency", &order, [&order] { order.push_back("refresh"); });

    EXPECT_EQ(Wallet().AddCash(10, "Money_Gain", "CustomerCash"), 10);
    Wallet().CostCash(4, "Money_Spend", "Build", false);
    Wallet().AddTickets(3, "Ticket_Gain", "Shop");
    Wallet().CostTickets(2, "Ticket_Spend", "RV");
    Wallet().AddToken(5, "Token_Gain", "Quest");
    Wallet().CostToken(1, "Token_Spend", "Skill", false);
    Wallet().AddGem(1, "Gem_Gain", "Shop");
    // A change runs its action first and raises the refresh after it, so a listener to the refresh
    // comes second. Gems show a lone "refresh" at the end, as no action is registered for them
    // here.
    EXPECT_EQ(order, (std::vector<std::string>{"cash10", "refresh", "cash-4", "refresh", "ticket3", "refresh", "ticket-2", "refresh",
                                               "token5", "refresh", "token-1", "refresh", "refresh"}));
    EXPECT_EQ(Wallet().AccumulatedMoney(), 10);
    EXPECT_EQ(Wallet().AccumulatedTicketsGained(), 3);
    EXPECT_TRUE(log->Contains("累计获得票券accumulatedTicketsGained:3"));

    // Removal goes by the owner given to Add. The gain after it still refreshes but no longer
    // notes a cash delta.
    Wallet().onCashChange.Remove(this);
    order.clear();
    Wallet().AddCash(1, "Money_Gain", "CustomerCash");
    EXPECT_EQ(order, (std::vector<std::string>{"refresh"}));
}

TEST_F(WalletTest, WithoutAnalyticsClientsChangesStillWork) {
    // The analytics clients were given to the fixture's app, so this second application has none
    // of them.
    engine::Application bare;
    Data::Currency().AddGem(3, "Gem_Gain", "Shop");
    // Cash goes from 0 to -10 with the spend report asked for, so this one call reaches both the
    // empty-balance and the spend reporting.
    Data::Currency().CostCash(10, "Money_Spend", "Build", true);
    EXPECT_EQ(Data::Currency().GemCount(), 3);
    EXPECT_EQ(Data::Currency().Cash(), -10);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}
