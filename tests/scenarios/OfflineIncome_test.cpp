/*
 * Plays one save through three runs to check that income earned while away is offered, capped and
 * paid once. The first run unlocks the feature and stamps the leaving moment on quitting; each
 * later run starts with its date set to that stamp plus some minutes. The order matters: a run
 * must be finished before LaterThanStamp reads the stamp, and the next one needs that date.
 * Payments are recognised by their exact amount in the recorded cash changes, since customers go
 * on paying meanwhile.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "game/config/Config.h"
#include "game/config/MoneyConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckDate.h"
#include "game/framework/UIManager.h"
#include "game/liveops/OfflineIncomeManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/OfflineIncomePanel.h"
#include "tests/support/HeadlessLevel.h"

namespace {

// The kitchen road until offline income unlocks, then restarts of the same save on later dates.
class OfflineIncomeRun : public HeadlessLevel {
protected:
    // The sink stays attached for the fixture's whole life, so a search in it also finds lines
    // logged by earlier runs of the same test.
    OfflineIncomeRun() : HeadlessLevel("offline-income") { engine::Log::AddSink(log); }
    ~OfflineIncomeRun() override { engine::Log::RemoveSink(log); }

    std::filesystem::path Script(const std::string& name, const std::string& text) {
        auto file = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before a run opens it.
        std::ofstream(file) << text;
        return file;
    }
    // The kitchen road's lines before `seconds`.
    static std::string RoadUntil(double seconds) {
        std::ifstream road(RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt");
        std::string text;
        // A line starts with its time, and stod reads that number and ignores the rest: "12 click
        // x" gives 12. Empty lines and # lines have to be ruled out first, because stod throws
        // when it finds no number.
        for (std::string line; std::getline(road, line);)
            if (!line.empty() && line[0] != '#' && std::stod(line) < seconds) text += line + "\n";
        return text;
    }
    // The stored leaving moment moved on by `minutes`, as --now takes it.
    static std::string LaterThanStamp(int minutes) {
        auto stamp = TimeCheckDate::Parse(PlayerPrefs::GetString(OfflineIncomeManager::OFFLINE_INCOME_KEY));
        EXPECT_TRUE(stamp.has_value());
        // Goes through a point in time and back, so the added minutes carry over into hours, days,
        // months and years: 23:30 on 31 December plus 60 minutes becomes 00:30 on 1 January. The
        // zero offset is the same both ways and cancels out.
        engine::LocalDateTime later = engine::LocalClock::Split(
            engine::LocalClock::Join(*stamp, std::chrono::seconds{0}) + std::chrono::minutes(minutes), std::chrono::seconds{0});
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", later.year, later.month, later.day, later.hour,
                      later.minute, later.second);
        return text;
    }
    // Works the rate out from the config tables, so the expected sums follow a rebalancing. A star
    // count past the table uses the last row: with five rows, seven stars read index 4. The table
    // must have at least one row.
    static double HourlyRate() {
        const auto& rows = Config::MoneyConfig().cashBoxConfigList;
        const size_t index = std::min<size_t>(static_cast<size_t>(StarSystem::StarCount()), rows.size() - 1);
        return rows[index].money * Config::SundryConfig().OfflineRewardMoneyCashRate();
    }
    // Serves as a stop condition from the first frames of a run, so it answers false while there
    // is no UI manager.
    static bool DialogShown() {
        UIManager* ui = Managers::TryUI();
        return ui && ui->IsListedOpen("OfflineIncomePanel");
    }
    // Customers pay meanwhile: the grants are told apart by their amounts.
    void RecordCashChanges() {
        changes.clear();
        Data::Currency().onCashChange.Add(this, [this](double delta) { changes.push_back(delta); });
    }
    // Exact comparison is intended: the expected amount is the panel's own total or its double,
    // and doubling adds no rounding.
    int ChangesOf(double amount) const { return static_cast<int>(std::count(changes.begin(), changes.end(), amount)); }

    std::vector<double> changes;

    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

// Play until the kitchen and two more builds unlock offline income, quit; three hours later the
// dialog opens with two hours' earnings and the free claim pays them; later again the video claim
// pays twice, once, however often it is pressed.
TEST_F(OfflineIncomeRun, AfterTheUnlockARestartOnALaterDateOffersTheCappedEarningsOnceOrTwiceByVideo) {
    constexpr double kRoad = 800;
    std::string later;  // the next run's date, read from the save the last run left
    {
        auto road = Script("road.txt", RoadUntil(kRoad));
        auto runner = Start(kRoad, {"--input", road.string(), "--now", "2026-12-29 10:00:00"});
        ASSERT_TRUE(RunUntil(*runner, kRoad * 10, [&] { return OfflineIncomeManager::IsUnlock(); }))
            << "the road's builds unlock offline income";
        EXPECT_TRUE(log->Contains("离线收益已经解锁!"));
        EXPECT_FALSE(DialogShown());
        // Has to come before LaterThanStamp, which reads the moment that quitting stores.
        runner->Finish();
        EXPECT_TRUE(log->Contains("RecordTime")) << "quitting stamps the leaving moment";
        later = LaterThanStamp(180);
    }
    {
        // The second click comes a second after the first and must not pay again.
        auto script = Script("claim.txt", "0 call tutorial 0\n12 click btn_Get_Money\n13 click btn_Get_Money\n");
        auto runner = Start(20, {"--input", script.string(), "--now", later});
        ASSERT_TRUE(RunUntil(*runner, 11, [&] { return DialogShown(); })) << "the dialog opens once the level is in";
        ASSERT_TRUE(LevelStarted());
        // Three hours away are paid as two, rounded down to a full hundred: an hourly rate of 1234
        // gives 2468 and so 2400.
        const double total = std::floor(HourlyRate() * 2 / 100) * 100;
        auto* panel = dynamic_cast<OfflineIncomePanel*>(Managers::UI().TryGetLoaded("OfflineIncomePanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->txt_OfflineMinHour->text, "120 min");
        // Guards the checks below, which would prove little with a total of zero.
        EXPECT_GT(total, 100) << "the level's cash box earns";
        EXPECT_DOUBLE_EQ(panel->getTotalIncome, total);
        // Recording starts with the dialog open and before the first click at 12 s, so the claim
        // cannot be missed.
        RecordCashChanges();
        RunFor(*runner, 14);
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(ChangesOf(panel->getTotalIncome), 1) << "claimed once";
        runner->Finish();
        later = LaterThanStamp(300);
    }
    {
        // The click at 9 s falls while the video plays and the one at 20 s after the dialog has
        // closed; neither may bring a second grant.
        auto script = Script("video.txt", "0 call tutorial 0\n8 click btn_Get_RV\n9 click btn_Get_RV\n20 click btn_Get_RV\n");
        auto runner = Start(30, {"--input", script.string(), "--now", later});
        ASSERT_TRUE(RunUntil(*runner, 7.9, [&] { return DialogShown(); }));
        ASSERT_EQ(Data::Currency().TicketCount(), 0) << "the road leaves no tickets: the button asks for a video";
        auto* panel = dynamic_cast<OfflineIncomePanel*>(Managers::UI().TryGetLoaded("OfflineIncomePanel"));
        // Copied before the claim, so the later comparisons do not depend on what the panel holds
        // once it has closed.
        const double total = panel->getTotalIncome;
        RecordCashChanges();
        RunFor(*runner, 9.5);
        EXPECT_TRUE(DialogShown()) << "the video is still playing";
        // Two clicks have been made by now, yet nothing is paid until the video ends.
        EXPECT_EQ(ChangesOf(2 * total), 0);
        ASSERT_TRUE(RunUntil(*runner, 19, [&] { return !DialogShown(); })) << "the video's answer closes it";
        EXPECT_EQ(ChangesOf(2 * total), 1);
        RunFor(*runner, 21);
        EXPECT_EQ(ChangesOf(2 * total), 1) << "no second grant";
        // The doubled sum replaces the plain one; it is not paid on top of it.
        EXPECT_EQ(ChangesOf(total), 0);
        EXPECT_TRUE(log->Contains("获得离线奖励"));
        runner->Finish();
    }
}
