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

// The star count that opens the upgrade panel shows the HUD's upgrade button, whose dialog is not
// there yet: the upgrade guide does not start, and no mask darkens the screen around the button.
TEST_F(TutorialWindow, TheUpgradeButtonThatOpensNoDialogGetsNoMask) {
    // The stars raise the star level twice too: its dialogs are claimed (a press with none left does nothing).
    const Json report = Play(10, "0 call tutorial 0\n2 call stars 6\n5 click btn_Get\n6.5 click btn_Get\n8 click btn_Get\n",
                             "--probe Btn_UpgradeUI --probe GuidanceMask/Top --probe CashCell");
    if (report.is_null()) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(dir_ / "shot.png");
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    const Json& button = report["probes"]["Btn_UpgradeUI"];
    ASSERT_TRUE(button.is_array()) << "the upgrade button is drawn";
    EXPECT_TRUE(report["probes"]["GuidanceMask/Top"].is_null()) << "no mask is open";
    // The cash cell's green icon keeps its own brightness: nothing dims the HUD.
    const Json& cash = report["probes"]["CashCell"];
    ASSERT_TRUE(cash.is_array());
    const float iconX = cash[0].get<float>() + (cash[3].get<float>() - cash[1].get<float>()) * 0.55f;
    const float iconY = (cash[1].get<float>() + cash[3].get<float>()) / 2;
    EXPECT_GT(Brightest(*image, iconX, iconY), 150) << "the cash icon at " << iconX << ", " << iconY;
}

}  // namespace
