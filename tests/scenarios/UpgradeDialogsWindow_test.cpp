// The upgrade panel and the world map as the window draws them on a portrait phone, a small portrait
// screen and a 16:9 landscape one: every button on screen and none over another. Runs the shipped game
// under a virtual X display on software OpenGL; skipped when xvfb-run is missing or no GL 3.3 context
// opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/render/ImageFile.h"
#include "tests/support/VirtualDisplay.h"

using engine::Json;
using engine::render::ImageFile;
namespace fs = std::filesystem;

namespace {

struct Box {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, from the top left
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class UpgradeDialogsWindow : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-upgrade-dialogs-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    // The game played by `input` for `seconds` in a window of the test's size, on a save that `before`
    // (lines of an input script) made headless first; the report.
    Json Run(const std::vector<std::string>& probes, const fs::path& shot, const std::string& input, double seconds,
             const std::string& before = "", double beforeSeconds = 0) {
        const auto [width, height] = GetParam();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const fs::path script = dir_ / "play.txt", report = dir_ / (size + ".json"), log = dir_ / (size + ".log");
        if (!before.empty()) {
            std::ofstream(dir_ / "before.txt") << before;
            const std::string headless = "'" RESTAURANT_EXE "' --headless --seconds " + std::to_string(beforeSeconds) +
                                         " --seed 1 --save-dir '" + (dir_ / size).string() + "' --input '" +
                                         (dir_ / "before.txt").string() + "' > '" + (dir_ / "before.log").string() + "' 2>&1";
            EXPECT_EQ(std::system(headless.c_str()), 0) << "the save is made";
        }
        std::ofstream(script) << input;
        std::string command = VirtualDisplay::Prefix("1400x1400", width) + "'" RESTAURANT_EXE "' --unpaced --seconds " +
                              std::to_string(seconds) + " --window " + size + " --save-dir '" + (dir_ / size).string() +
                              "' --seed 1 --input '" + script.string() + "' --report '" + report.string() +
                              "' --screenshot '" + shot.string() + "'";
        for (const std::string& p : probes) command += " --probe '" + p + "'";
        const VirtualDisplay::Outcome run = VirtualDisplay::Run(command, log);
        if (run.headless) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(run.status, 0) << run.log.substr(0, 4000);
        auto image = ImageFile::Load(shot);
        EXPECT_TRUE(image && image->width == width && image->height == height) << "the screenshot is the window's";
        std::ifstream in(report);
        return in ? Json::parse(in) : Json();
    }

    // Every probe drawn inside the window; the named ones pairwise apart.
    void ExpectOnScreenAndApart(const Json& report, const std::vector<std::string>& probes,
                                const std::vector<std::string>& apart) {
        const auto [width, height] = GetParam();
        std::vector<Box> boxes;
        for (const std::string& name : probes) {
            const Json& at = report["probes"][name];
            ASSERT_TRUE(at.is_array()) << name << " is drawn";
            const Box b{name, at[0].get<float>(), at[1].get<float>(), at[2].get<float>(), at[3].get<float>()};
            EXPECT_GE(b.x0, 0) << name;
            EXPECT_GE(b.y0, 0) << name;
            EXPECT_LE(b.x1, width) << name;
            EXPECT_LE(b.y1, height) << name;
            if (std::find(apart.begin(), apart.end(), name) != apart.end()) boxes.push_back(b);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " and " << boxes[j].name << " overlap";
    }

    fs::path dir_;
    bool skipped_ = false;
};

// The lines of a shipped input script before `seconds`.
std::string ShippedUntil(const char* script, double seconds) {
    std::ifstream in(std::string(RESTAURANT_SOURCE_DIR "/tests/data/inputs/") + script);
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && std::stod(line) < seconds) text += line + "\n";
    return text;
}

}  // namespace

// The player walks onto the first restaurant's upgrade station: the panel shows its four cells.
TEST_P(UpgradeDialogsWindow, TheUpgradePanelsCellsAndButtonsSitOnScreenApart) {
    std::vector<std::string> probes{"btn_closeUpgrade"}, apart{"btn_closeUpgrade"};
    for (int i = 0; i < 4; ++i)
        for (const std::string part : {"Cell", "btn_money", "btn_rv"}) {
            probes.push_back(part + std::to_string(i));
            if (part != "Cell") apart.push_back(part + std::to_string(i));
        }
    const fs::path shot = dir_ / "upgrade.png";
    const Json report = Run(probes, shot, "0 call tutorial 0\n1 call cash 5000\n2 move -0.666 0.746\n8.3 release\n", 10.5);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    ExpectOnScreenAndApart(report, probes, apart);
}

// On a save of the shipped upgrades road where Area1's zone opened the world map and the second
// restaurant's stars are in, the HUD's button shows the map, and the current restaurant's label its
// travel panel.
TEST_P(UpgradeDialogsWindow, TheWorldMapAndItsTravelPanelSitOnScreenApart) {
    const std::vector<std::string> map{"Label_Restaurant1", "Label_Restaurant2", "btn_CloseWorldMap"};
    const std::vector<std::string> travel{"btn_ClaimOffline", "btn_GoToRestaurant", "btn_CloseTravel"};
    std::vector<std::string> probes = map;
    probes.insert(probes.end(), travel.begin(), travel.end());
    const fs::path shot = dir_ / "map.png";
    const Json report = Run(probes, shot, "2 click btn_WorldMap\n3.5 click btn_Restaurant1\n", 5,
                            ShippedUntil("upgrades-and-world-map.txt", 445), 445);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    ExpectOnScreenAndApart(report, probes, map);
    ExpectOnScreenAndApart(report, travel, travel);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UpgradeDialogsWindow,
                         ::testing::Values(std::pair{540, 1170}, std::pair{405, 720}, std::pair{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
