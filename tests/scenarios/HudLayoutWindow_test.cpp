// The HUD as the window draws it on a 16:9 landscape screen and on a narrow portrait one: the
// currency cells at the top left, the experience bar with its level at the top centre, the
// settings and shortcut buttons at the sides, every part on screen and none over another; and the
// investor's dialog with its line and its button apart. Runs the
// shipped game under a virtual X display on software OpenGL; skipped when xvfb-run is missing or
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
    float CentreX() const { return (x0 + x1) / 2; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The token cell shows only where skills cost tokens; the shipped game pays them in cash.
const std::vector<std::string> kCurrency = {"CashCell", "GemCell", "TicketCell"};
const std::vector<std::string> kLeft = {"Btn_UpgradeUI", "Btn_UpgradeTree"};

class HudLayoutWindow : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-hud-layout-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    // The first level played by `input` for `seconds` in a window of the given size (by default the
    // open level for a few seconds); the report and the screenshot of its last frame.
    Json Run(int width, int height, const std::vector<std::string>& probes, const fs::path& shot,
             const std::string& input = "0 call tutorial 0\n", double seconds = 4) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const fs::path script = dir_ / "open.txt", report = dir_ / (size + ".json"), log = dir_ / (size + ".log");
        std::ofstream(script) << input;
        std::string command = VirtualDisplay::Prefix("1400x1400", width) + "'" RESTAURANT_EXE "' --unpaced --seconds " +
                              std::to_string(seconds) + " --window " + size +
                              " --save-dir '" + (dir_ / size).string() + "' --seed 1 --input '" + script.string() +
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

    // A probe's rectangle; an object that was not drawn is reported and gives an empty box.
    static Box BoxOf(const Json& report, const std::string& name) {
        const Json& at = report["probes"][name];
        EXPECT_TRUE(at.is_array()) << name << " is drawn";
        if (!at.is_array()) return Box{name};
        return Box{name, at[0].get<float>(), at[1].get<float>(), at[2].get<float>(), at[3].get<float>()};
    }
    static void ExpectOnScreen(const Box& b, int width, int height) {
        EXPECT_GE(b.x0, 0) << b.name;
        EXPECT_GE(b.y0, 0) << b.name;
        EXPECT_LE(b.x1, width) << b.name;
        EXPECT_LE(b.y1, height) << b.name;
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

TEST_P(HudLayoutWindow, TheHudSitsOnScreenWithoutOverlaps) {
    const auto [width, height] = GetParam();
    std::vector<std::string> probes = kCurrency;
    probes.insert(probes.end(), kLeft.begin(), kLeft.end());
    for (const char* p : {"ExpCell", "ExpCell/Level", "StarCell", "btn_setting", "CashCell/Count"}) probes.push_back(p);
    const fs::path shot = dir_ / "hud.png";
    Json report = Run(width, height, probes, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    ASSERT_EQ(image->width, width);
    ASSERT_EQ(image->height, height);

    std::vector<Box> parts;
    auto box = [&](const std::string& name) { return BoxOf(report, name); };
    for (const std::string& name : probes) {
        if (name.find('/') != std::string::npos) continue;  // parts of a cell are checked with it
        Box b = box(name);
        ExpectOnScreen(b, width, height);
        parts.push_back(b);
    }
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].Overlaps(parts[j])) << parts[i].name << " and " << parts[j].name << " overlap";

    for (const std::string& name : kCurrency) {
        const Box b = box(name);
        EXPECT_LT(b.x1, width / 2.0f) << name << " at the left";
        EXPECT_LT(b.y1, height / 2.0f) << name << " at the top";
    }
    const Box exp = box("ExpCell"), level = box("ExpCell/Level"), star = box("StarCell");
    EXPECT_NEAR(exp.CentreX(), width / 2.0f, 4) << "the experience bar at the top centre";
    EXPECT_LT(exp.y1, height / 8.0f);
    EXPECT_GE(level.x0, 0);
    EXPECT_LT(level.y1, height / 8.0f) << "its level at the top";
    EXPECT_GT(star.y0, exp.y0) << "the star cell under the experience bar";
    const Box setting = box("btn_setting");
    EXPECT_GT(setting.x0, width * 3 / 4.0f) << "the settings button at the right";
    const Box lowestCell = box(kCurrency.back());
    for (const std::string& name : kLeft) {
        const Box b = box(name);
        EXPECT_LT(b.x1, width / 4.0f + 40) << name << " at the left side";
        EXPECT_GT(b.y0, lowestCell.y1) << name << " under the currency cells";
    }

    // The cash cell is drawn where it is placed: its white count over the cell's dark plate.
    const Box text = box("CashCell/Count");
    int white = 0;
    for (int y = static_cast<int>(text.y0); y < static_cast<int>(text.y1); ++y)
        for (int x = static_cast<int>(text.x0); x < static_cast<int>(text.x1); ++x) {
            const uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        }
    EXPECT_GT(white, 10) << "text pixels inside the cash cell";
}

// The investor of the first zone says his first line and the move-on button has come: the speech
// and the button lie inside his dialog's panel, apart, and the panel on screen.
TEST_P(HudLayoutWindow, TheInvestorsSpeechAndButtonLieApartInsideTheDialog) {
    const auto [width, height] = GetParam();
    const std::vector<std::string> probes = {"InvestorPanel/PanelBase", "InvestorPanel/PanelBase/Speech",
                                             "InvestorPanel/PanelBase/btn_next"};
    // The road to the investor's first line, without the presses of his button: the run ends once
    // the button has come.
    const fs::path shot = dir_ / "investor.png";
    Json report = Run(width, height, probes, shot, ShippedUntil("clear-zones.txt", 33), 34.5);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image) << "the screenshot is a PNG";

    const Box panel = BoxOf(report, probes[0]), speech = BoxOf(report, probes[1]), button = BoxOf(report, probes[2]);
    for (const Box& b : {panel, speech, button}) ExpectOnScreen(b, width, height);
    EXPECT_FALSE(speech.Overlaps(button)) << "the button lies over the speech";
    EXPECT_LT(speech.y1, button.y0) << "the button under the speech";
    for (const Box& b : {speech, button}) {
        EXPECT_TRUE(b.x0 >= panel.x0 && b.x1 <= panel.x1 && b.y0 >= panel.y0 && b.y1 <= panel.y1) << b.name << " inside the panel";
        EXPECT_GT(b.x1 - b.x0, 60) << b.name << " has a size";
        EXPECT_GT(b.y1 - b.y0, 30) << b.name << " has a size";
    }
    EXPECT_GT(speech.x1 - speech.x0, (panel.x1 - panel.x0) * 0.8f) << "the line has the panel's width to itself";

    // The line is drawn: dark letters on the panel's light plate.
    int dark = 0;
    for (int y = static_cast<int>(speech.y0); y < static_cast<int>(speech.y1); ++y)
        for (int x = static_cast<int>(speech.x0); x < static_cast<int>(speech.x1); ++x) {
            const uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
            if (p[0] < 150 && p[1] < 120 && p[2] < 100) ++dark;
        }
    EXPECT_GT(dark, 50) << "text pixels in the speech";
}

// A new game's style choice: both buttons on screen, apart, inside their card, and the player seen above it.
TEST_P(HudLayoutWindow, TheFirstRunStyleChoiceShowsBothStylesApart) {
    const auto [width, height] = GetParam();
    const std::vector<std::string> probes = {"PlayerSkinChoosePanel/Card", "PlayerSkinChoosePanel/Card/btn_StyleMan",
                                             "PlayerSkinChoosePanel/Card/btn_StyleWoman"};
    const fs::path shot = dir_ / "style-choice.png";
    Json report = Run(width, height, probes, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    const Box card = BoxOf(report, probes[0]), man = BoxOf(report, probes[1]), woman = BoxOf(report, probes[2]);
    for (const Box& b : {card, man, woman}) ExpectOnScreen(b, width, height);
    EXPECT_FALSE(man.Overlaps(woman));
    for (const Box& b : {man, woman})
        EXPECT_TRUE(b.x0 >= card.x0 && b.x1 <= card.x1 && b.y0 >= card.y0 && b.y1 <= card.y1) << b.name << " inside the card";
}

// The skin shop opened by the HUD's skin button, a cash skin shown: its close, buy and video buttons and
// the list's rows lie on screen, apart, inside the dialog's panel.
TEST_P(HudLayoutWindow, TheSkinShopsButtonsAndRowsLieApartInsideTheDialog) {
    const auto [width, height] = GetParam();
    const std::string panel = "PlayerSkinPanel/Panel";
    const std::vector<std::string> probes = {panel, panel + "/skinClose_btn", panel + "/GetSkin/skinMoney_btn",
                                             panel + "/GetSkin/skinRv_btn", panel + "/List/SkinItem_Style1",
                                             panel + "/List/SkinItem_Style3", panel + "/List/SkinItem_Style6",
                                             panel + "/Preview"};
    const fs::path shot = dir_ / "skin-shop.png";
    Json report = Run(width, height, probes, shot, ShippedUntil("player-skins.txt", 21.2), 21.6);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    std::vector<Box> boxes;
    for (const std::string& p : probes) boxes.push_back(BoxOf(report, p));
    for (const Box& b : boxes) ExpectOnScreen(b, width, height);
    for (size_t i = 1; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_TRUE(b.x0 >= boxes[0].x0 && b.x1 <= boxes[0].x1 && b.y0 >= boxes[0].y0 && b.y1 <= boxes[0].y1)
            << b.name << " inside the panel";
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(b.Overlaps(boxes[j])) << b.name << " over " << boxes[j].name;
    }
}

// 16:9 landscape, and a narrow portrait phone (9:19.5).
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutWindow, ::testing::Values(std::pair{1280, 720}, std::pair{540, 1170}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
