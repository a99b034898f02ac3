// The two skill dialogs as the window draws them on a 16:9 landscape screen and on a narrow portrait
// one: the skill dialog opened from the HUD after one purchase, and the level-up skill offer opened by
// the experience video. Their panels lie on screen and their buttons inside the panels, apart. Runs
// the shipped game under a virtual X display on software OpenGL; skipped when xvfb-run is missing or
// no GL 3.3 context opens.
#include <gtest/gtest.h>

#include <unistd.h>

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
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

class SkillDialogsWindow : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-skill-dialogs-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    // The first level from an empty save, played by `input` for `seconds` in a window of the given size.
    Json Run(int width, int height, const std::vector<std::string>& probes, const fs::path& shot, const std::string& input,
             double seconds) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const fs::path script = dir_ / (shot.stem().string() + ".txt"), report = dir_ / (shot.stem().string() + size + ".json"),
                       log = dir_ / (shot.stem().string() + size + ".log");
        std::ofstream(script) << input;
        std::string command = VirtualDisplay::Prefix("1400x1400", width) + "'" RESTAURANT_EXE "' --unpaced --seconds " +
                              std::to_string(seconds) + " --window " + size + " --save-dir '" +
                              (dir_ / (shot.stem().string() + size)).string() + "' --seed 1 --input '" + script.string() +
                              "' --report '" + report.string() + "' --screenshot '" + shot.string() + "'";
        for (const std::string& p : probes) command += " --probe '" + p + "'";
        const VirtualDisplay::Outcome run = VirtualDisplay::Run(command, log);
        if (run.headless) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(run.status, 0) << run.log.substr(0, 4000);
        std::ifstream in(report);
        return in ? Json::parse(in) : Json();
    }
    static Box BoxOf(const Json& report, const std::string& name) {
        const Json& at = report["probes"][name];
        EXPECT_TRUE(at.is_array()) << name << " is drawn";
        if (!at.is_array()) return Box{name};
        return Box{name, at[0].get<float>(), at[1].get<float>(), at[2].get<float>(), at[3].get<float>()};
    }
    // The panel on screen, every button inside it with a size, no two buttons over each other.
    void ExpectLaidOut(const Json& report, const std::string& panelName, const std::vector<std::string>& buttons, int width,
                       int height) {
        const Box panel = BoxOf(report, panelName);
        EXPECT_GE(panel.x0, 0);
        EXPECT_GE(panel.y0, 0);
        EXPECT_LE(panel.x1, width);
        EXPECT_LE(panel.y1, height);
        std::vector<Box> boxes;
        for (const std::string& name : buttons) {
            const Box b = BoxOf(report, name);
            EXPECT_TRUE(b.Inside(panel)) << name << " inside " << panelName;
            EXPECT_GT(b.x1 - b.x0, 20) << name << " has a size";
            EXPECT_GT(b.y1 - b.y0, 20) << name << " has a size";
            boxes.push_back(b);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " and " << boxes[j].name << " overlap";
    }
    // Pixels of the orange header colour inside a box: the dialog is drawn, not only laid out.
    static int HeaderPixels(const fs::path& shot, const Box& b) {
        auto image = ImageFile::Load(shot);
        EXPECT_TRUE(image) << "the screenshot is a PNG";
        if (!image) return 0;
        int orange = 0;
        for (int y = std::max(0, static_cast<int>(b.y0)); y < std::min(image->height, static_cast<int>(b.y1)); ++y)
            for (int x = std::max(0, static_cast<int>(b.x0)); x < std::min(image->width, static_cast<int>(b.x1)); ++x) {
                const uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
                if (p[0] > 220 && p[1] > 130 && p[1] < 190 && p[2] < 110) ++orange;
            }
        return orange;
    }

    fs::path dir_;
    bool skipped_ = false;
};

}  // namespace

TEST_P(SkillDialogsWindow, TheSkillDialogsRowsAndTabsLieInsideItApart) {
    const auto [width, height] = GetParam();
    const std::vector<std::string> buttons = {"Button_Money", "Button_RV", "Button_Money_01", "Button_RV_01",
                                              "Button_Money_02", "Button_RV_02", "btn_close", "Tab0", "Tab1", "Tab2"};
    std::vector<std::string> probes = buttons;
    probes.push_back("SkillGroupUpgradePanel/Panel");
    probes.push_back("SkillGroupUpgradePanel/Panel/Header");
    const fs::path shot = dir_ / "skills.png";
    // Test shortcut: cash for the purchase, then the presses a player makes.
    const Json report = Run(width, height, probes, shot, "2.0 call cash 5000\n3.0 click Btn_UpgradeUI\n4.0 click Button_Money\n", 6);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    ExpectLaidOut(report, "SkillGroupUpgradePanel/Panel", buttons, width, height);
    EXPECT_GT(HeaderPixels(shot, BoxOf(report, "SkillGroupUpgradePanel/Panel/Header")), 500) << "the header is drawn";
}

TEST_P(SkillDialogsWindow, TheSkillOffersCardsAndButtonsLieInsideItApart) {
    const auto [width, height] = GetParam();
    const std::vector<std::string> buttons = {"btn_Pick0", "btn_Pick1", "btn_Pick2", "btn_GetAll",
                                              "SkillCell0", "SkillCell1", "SkillCell2"};
    std::vector<std::string> probes = buttons;
    probes.push_back("SkillSelectPanel/Panel");
    probes.push_back("SkillSelectPanel/Panel/Header");
    const fs::path shot = dir_ / "offer.png";
    const Json report = Run(width, height, probes, shot, "3.0 click AddExpLevel_RV\n", 12);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    // The pick buttons lie on their cards, so the cards and the buttons are checked in two sets.
    ExpectLaidOut(report, "SkillSelectPanel/Panel", {"btn_Pick0", "btn_Pick1", "btn_Pick2", "btn_GetAll"}, width, height);
    ExpectLaidOut(report, "SkillSelectPanel/Panel", {"SkillCell0", "SkillCell1", "SkillCell2", "btn_GetAll"}, width, height);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(BoxOf(report, "btn_Pick" + std::to_string(i)).Inside(BoxOf(report, "SkillCell" + std::to_string(i))))
            << "pick button " << i << " on its card";
    EXPECT_GT(HeaderPixels(shot, BoxOf(report, "SkillSelectPanel/Panel/Header")), 500) << "the header is drawn";
}

// 16:9 landscape, and a narrow portrait phone (9:19.5).
INSTANTIATE_TEST_SUITE_P(Screens, SkillDialogsWindow, ::testing::Values(std::pair{1280, 720}, std::pair{540, 1170}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
