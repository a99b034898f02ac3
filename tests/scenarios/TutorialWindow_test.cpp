// The tutorials' screen guidance in the windowed game under a virtual X display on software OpenGL,
// on the shipped data. Skipped when xvfb-run is missing or no GL 3.3 context opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/Json.h"
#include "engine/render/ImageFile.h"

using engine::Json;
using engine::render::Image;
using engine::render::ImageFile;
namespace fs = std::filesystem;

namespace {

class TutorialWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-tutorial-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    // The game in a window on a 1280x720 screen for `seconds`, playing `script`; the last frame goes to shot.png.
    // Null when no window could open.
    Json Play(double seconds, const std::string& script, const std::string& probes) {
        const fs::path input = dir_ / "input.txt", report = dir_ / "report.json", log = dir_ / "run.log";
        std::ofstream(input) << script;
        const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " +
                                    std::to_string(100 + (::getpid() + 400) % 800) + " -s '-screen 0 1280x720x24' '" RESTAURANT_EXE
                                    "' --seconds " + std::to_string(seconds) + " --seed 1 --save-dir '" + (dir_ / "save").string() +
                                    "' --input '" + input.string() + "' --report '" + report.string() + "' --screenshot '" +
                                    (dir_ / "shot.png").string() + "' " + probes + " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        if (text.str().find("running headless") != std::string::npos) return Json();
        EXPECT_EQ(status, 0) << text.str().substr(0, 4000);
        std::ifstream in(report);
        return Json::parse(in);
    }

    // The brightest channel of a pixel (top-left origin).
    static int Brightest(const Image& image, float fx, float fy) {
        const int x = std::clamp(static_cast<int>(fx), 0, image.width - 1), y = std::clamp(static_cast<int>(fy), 0, image.height - 1);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return std::max({p[0], p[1], p[2]});
    }

    fs::path dir_;
};

// The star count that opens the upgrade panel starts the upgrade guide: its mask darkens the whole
// screen but a hole over the HUD's upgrade button, where the button shows in its own green.
TEST_F(TutorialWindow, TheUpgradeGuidesMaskDarkensAllButAHoleOverItsButton) {
    // The stars raise the star level twice too: its dialogs are claimed (a press with none left does nothing).
    const Json report = Play(10, "0 call tutorial 0\n2 call stars 6\n5 click btn_Get\n6.5 click btn_Get\n8 click btn_Get\n",
                             "--probe Btn_UpgradeUI --probe GuidanceMask/Top --probe GuidanceMask/Left");
    if (report.is_null()) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(dir_ / "shot.png");
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    const Json& button = report["probes"]["Btn_UpgradeUI"];
    ASSERT_TRUE(button.is_array()) << "the upgrade button is drawn";
    ASSERT_TRUE(report["probes"]["GuidanceMask/Top"].is_array()) << "the mask is open";
    const Json& left = report["probes"]["GuidanceMask/Left"];
    ASSERT_TRUE(left.is_array());
    const float x0 = button[0].get<float>(), y0 = button[1].get<float>(), x1 = button[2].get<float>(), y1 = button[3].get<float>();
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    EXPECT_NEAR(left[2].get<float>(), x0, 16) << "the mask's left part ends at the button";

    // The hole: the button's green (0.35, 0.75, 0.35) undimmed.
    EXPECT_GT(Brightest(*image, cx, cy), 150) << "the button at " << cx << ", " << cy;
    // Around it and across the screen, the mask's 62 % black leaves at most 38 % of any colour.
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    for (const auto& [x, y] : {std::pair{x1 + 40, cy}, {cx, y0 - 40}, {cx, y1 + 40}, {w / 2, h / 2}, {w * 0.9f, h * 0.1f}, {w * 0.8f, h * 0.9f}})
        EXPECT_LT(Brightest(*image, x, y), 105) << "darkened at " << x << ", " << y;
}

}  // namespace
