/*
 * Runs the game headless through restaurant::Runner, first to check that runs repeat, then to
 * check what the first level holds. The repeatability tests compare whole report files as text, so
 * any state that leaks from one run into the next shows up as a difference. The level tests boot
 * to the open level and step it frame by frame, looking up live scene objects between steps. Each
 * test that runs the game works in its own temporary directory, which it removes in its last
 * statement.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/sdk/LocalInSceneAds.h"
#include "engine/ui/EventSystem.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/config/Config.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/Boot.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/StarSystem.h"
#include "game/services/PlayStatistics.h"
#include "game/services/SdkClients.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

// The process id keeps test processes running side by side apart; within one process only the name
// does, so each test needs its own. Clearing the directory first drops what an aborted run with
// the same id may have left, which would otherwise serve as a save that is not empty.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("restaurant-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Binary mode keeps line endings as written, so comparing two results compares the files byte for
// byte. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kWholeRoad = RESTAURANT_SOURCE_DIR "/tests/data/inputs/whole-road.txt";

// One run of the whole-road script from an empty save; returns the report's text.
std::string RunReportText(const std::filesystem::path& dir, const std::string& name, std::vector<std::string> extra) {
    // Save directory and report carry the run's name, so runs sharing one dir never start from
    // each other's save. Because callers compare reports of differently named runs, the report's
    // text must not contain these paths.
    std::vector<std::string> args{"--headless", "--seconds", "150", "--input", kWholeRoad,
                                  "--save-dir", (dir / name).string(), "--report", (dir / (name + ".json")).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    restaurant::Runner runner(restaurant::RunOptions::Parse(args));
    // EXPECT, since gtest's ASSERT macros return void and cannot be used in a function that
    // returns a string.
    EXPECT_EQ(runner.Run(), 0);
    return ReadText(dir / (name + ".json"));
}

// Boots into the first level from an empty save.
std::unique_ptr<restaurant::Runner> BootIntoFirstLevel(const std::filesystem::path& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--seconds", "600", "--save-dir", (dir / "save").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto runner = std::make_unique<restaurant::Runner>(restaurant::RunOptions::Parse(args));
    runner->Boot();
    // These checks look at the open level, without the first level's tutorial steering it.
    Tutorial::SetLevelTutorialEnabled(false);
    // Start-up counts as finished when no Boot object is left in the scene. The limit of 600
    // frames turns a start-up that hangs into a failed check on the next line instead of an
    // endless loop.
    for (int i = 0; i < 600 && SceneObject::FindObjectOfType<GameBoot::Boot>(); ++i) runner->Step();
    EXPECT_EQ(SceneObject::FindObjectOfType<GameBoot::Boot>(), nullptr) << "start-up finished";
    return runner;
}

}  // namespace

TEST(RepeatableRuns, OneSeedAndOneScriptGiveTheSameReportByteForByte) {
    auto dir = FreshDir("repeat");
    const std::string first = RunReportText(dir, "run0", {"--seed", "1234"});
    Json report = Json::parse(first);
    EXPECT_EQ(report["seed"], 1234);
    // Five reports of runs in which nothing happened would match too; a served customer shows that
    // the comparison covers real play.
    EXPECT_GT(report["customersServed"].get<int>(), 0) << "the runs exercise the customer road";
    for (int i = 1; i < 5; ++i) EXPECT_EQ(RunReportText(dir, "run" + std::to_string(i), {"--seed", "1234"}), first) << i;
    std::filesystem::remove_all(dir);
}

// The store holds a built counter and table, so customers come at once and draw their needs.
TEST(RepeatableRuns, FiveRunsFromOneSaveGiveTheSameReport) {
    auto dir = FreshDir("fromsave");
    {
        // The enclosing braces destroy this runner before its save is copied below, so the copies
        // are taken from a store that no live runner holds.
        restaurant::Runner maker(restaurant::RunOptions::Parse(
            {"--headless", "--seconds", "40", "--seed", "9", "--save-dir", (dir / "made").string(), "--input",
             RESTAURANT_SOURCE_DIR "/tests/data/inputs/build-counter.txt"}));
        ASSERT_EQ(maker.Run(), 0);
    }
    // Back to the counter to take the customers' cash.
    std::ofstream(dir / "cash.txt") << "0.0 call tutorial 0\n8.0 move 0 1\n11.333 release\n";
    std::string first;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "copy" + std::to_string(i);
        // Each run plays on its own copy, because a run may write to its save and the next one
        // would then start from a different state. The recursive option is needed to bring
        // subdirectories along.
        std::filesystem::copy(dir / "made", dir / name, std::filesystem::copy_options::recursive);
        restaurant::Runner runner(restaurant::RunOptions::Parse({"--headless", "--seconds", "90", "--seed", "77", "--save-dir",
                                                                 (dir / name).string(), "--input", (dir / "cash.txt").string(),
                                                                 "--report", (dir / (name + ".json")).string()}));
        ASSERT_EQ(runner.Run(), 0);
        const std::string text = ReadText(dir / (name + ".json"));
        // The first run sets the reference, so its own comparison below is trivially true; the
        // other four are the real checks.
        if (i == 0) {
            first = text;
            EXPECT_GT(Json::parse(first)["customersServed"].get<int>(), 0);
        }
        EXPECT_EQ(text, first) << name;
    }
    std::filesystem::remove_all(dir);
}

TEST(RepeatableRuns, ARunWithoutASeedReportsTheOneItDrewAndThatSeedReplaysIt) {
    auto dir = FreshDir("drawn");
    const std::string drawn = RunReportText(dir, "drawn", {});
    Json report = Json::parse(drawn);
    ASSERT_TRUE(report.contains("seed"));
    // Read as uint32_t because seeds span the full unsigned 32-bit range; a signed int could not
    // hold the upper half.
    const std::string seed = std::to_string(report["seed"].get<uint32_t>());
    EXPECT_EQ(RunReportText(dir, "replay", {"--seed", seed}), drawn);
    std::filesystem::remove_all(dir);
}

TEST(RepeatableRuns, BadSeedsAreRefused) {
    for (const char* seed : {"-1", "4294967296", "12x", "", "1.5"})
        EXPECT_THROW(restaurant::RunOptions::Parse({"--headless", "--seed", seed}), std::invalid_argument) << seed;
    // The largest seed is 2^32 - 1 = 4294967295 and must be accepted, while 4294967296, one
    // higher, is refused above.
    EXPECT_EQ(*restaurant::RunOptions::Parse({"--headless", "--seed", "4294967295"}).seed, 4294967295u);
}

TEST(ShippedLevel, PausingAndQuittingReportTheAverageFrameRate) {
    auto dir = FreshDir("fps");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the runner starts.
    std::ofstream(dir / "pause.txt") << "12.0 pause\n12.5 resume\n";
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "20", "--save-dir", (dir / "save").string(), "--input", (dir / "pause.txt").string()}));
    EXPECT_EQ(runner.Run(), 0);
    size_t reports = 0;
    std::ifstream events(dir / "save" / "event_analytics.jsonl");
    // The log holds one JSON value per line. Dumping the parsed line gives it a uniform form, and
    // the quoted name is found at any depth; a line adds one at most, however often the name
    // occurs in it.
    for (std::string line; std::getline(events, line);) reports += Json::parse(line).dump().find("\"AverageFPS\"") != std::string::npos;
    EXPECT_EQ(reports, 2u) << "one at the pause, one at the quit";
    std::filesystem::remove_all(dir);
}

TEST(ShippedLevel, TheInSceneAdvertisingClientStartsWithTheLevelsCamera) {
    auto dir = FreshDir("inscene");
    auto runner = BootIntoFirstLevel(dir);
    runner->Step();
    // The cast to a reference throws std::bad_cast if another client is installed, which fails the
    // test here.
    auto& ads = dynamic_cast<LocalInSceneAds&>(SdkClients::InSceneAds());
    // Comparing the whole list also catches a second start, whether for the same camera or
    // another.
    EXPECT_EQ(ads.StartedCameras(), (std::vector<std::string>{"Main Camera"}));
    EXPECT_TRUE(ads.IsInitialized());
    // The runner goes before the directory, since its save lies inside.
    runner.reset();
    std::filesystem::remove_all(dir);
}

// The video-paid spot lies in Area1, hidden until the area's lawn is cleared; then its label shows for
// the stars earned meanwhile, the player walks onto it from the start, and standing there plays a
// video and builds it without cash.
TEST(ShippedLevel, ALaterAreaHasASpotPaidByAVideo) {
    auto dir = FreshDir("video");
    auto runner = BootIntoFirstLevel(dir);
    std::vector<BuildableObject*> videoSpots;
    // The argument true is needed to find inactive objects: the spot looked for is still hidden at
    // this point.
    for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
        if (spot->IsRvBuild()) videoSpots.push_back(spot);
    ASSERT_EQ(videoSpots.size(), 1u);
    BuildableObject& spot = *videoSpots[0];
    EXPECT_NE(spot.area, Area::StartArea);
    EXPECT_FALSE(spot.Owner().ActiveInHierarchy()) << "hidden behind the lawn";

    // The stars the spot asks for, earned while it is hidden.
    StarSystem::AddStar(spot.BuildConfig()->GetBuildLevelConfig(0).levelReq);
    IOriginalCleanArea* lawn = OriginalAreaCleanManager::Instance()->GetArea(spot.area);
    ASSERT_NE(lawn, nullptr) << "the spot's area is a zone to clear";
    lawn->CleanArea();
    // Clearing the lawn need not show the spot in the same frame, so up to 300 frames are allowed
    // for it.
    for (int i = 0; i < 60 * 5 && !spot.Owner().ActiveInHierarchy(); ++i) runner->Step();
    ASSERT_TRUE(spot.Owner().ActiveInHierarchy()) << "the cleared area shows its spots";
    for (int i = 0; i < 60; ++i) runner->Step();  // they grow into place

    const double cash = Data::Currency().Cash();
    const Vec3 at = spot.Owner().GetTransform().Position();
    PlayerBot bot(*runner);
    // The stars raise the star level: its dialogs are claimed as they come.
    bot.onStep = [&] { runner->App().GetOrAddService<EventSystem>().ClickButtonNamed("btn_Get"); };
    ASSERT_TRUE(bot.WalkTo(at.x, at.z, 0.3f, 40)) << "the player reaches the spot";
    // The wait ends as soon as the spot is built; if it runs out instead, the level check below
    // fails.
    bot.Wait(40, [&] { return spot.buildLevel > 0; });
    EXPECT_EQ(spot.buildLevel, 1);
    EXPECT_EQ(GameRecordData::GroundRVCount(), 1);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), cash);
    runner.reset();
    std::filesystem::remove_all(dir);
}

// The second restaurant opens on the first one's stars: every spot of the first level, built to its
// last level, must award at least that many in either build table, and every spot must have its row
// (a spot without one awards nothing).
TEST(ShippedLevel, BuildingTheWholeFirstLevelEarnsTheStarsTheSecondRestaurantAsks) {
    auto dir = FreshDir("stars");
    auto runner = BootIntoFirstLevel(dir);
    const auto* second = Config::GameTables().TbLevelBase().GetOrDefault(2);
    ASSERT_NE(second, nullptr);
    const int asked = second->RestaurantConfig->UnlockConfig->StarCount;
    // A set, so that spots sharing a BuildID count once and the ids can be compared directly with
    // the table's rows.
    std::set<int> spots;
    for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true)) spots.insert(spot->BuildID);
    // The level is no longer needed: the asked star count and the ids were copied out, and the
    // tables are read straight from their files.
    runner.reset();
    for (const char* variant : {"A", "B"}) {
        SCOPED_TRACE(variant);
        const std::string file = std::string(RESTAURANT_SOURCE_DIR "/data/Resources/Configs/Level1/BuildTable") + variant + ".json";
        std::set<int> rows;
        int stars = 0;
        const Json table = Json::parse(ReadText(file));
        for (const Json& row : table["allBuildConfigs"]) {
            const int id = row["BuildID"].get<int>();
            // Rows for ids that have no spot in this level are skipped, so their stars cannot help
            // reach the total.
            if (!spots.count(id)) continue;
            rows.insert(id);
            // Stars add up over all levels of a spot: a row whose two levels award 2 and 3
            // contributes 5.
            for (const Json& level : row["levelConfigs"]) stars += level["star"].get<int>();
        }
        // Foreign ids never enter rows, so a difference here means a spot without a row in this
        // table.
        EXPECT_EQ(rows, spots);
        EXPECT_GE(stars, asked);
    }
    std::filesystem::remove_all(dir);
}
