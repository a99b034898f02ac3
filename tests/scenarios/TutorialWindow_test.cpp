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

    // The game in a window (a 1280x720 screen unless `window` names a size) for `seconds`, playing
    // `script` (or the shipped script at `inputFile`); the last frame goes to shot.png. Null when no
    // window could open.
    Json Play(double seconds, const std::string& script, const std::string& probes, const std::string& window = "",
              const std::string& inputFile = "") {
        const fs::path input = dir_ / "input.txt", report = dir_ / "report.json", log = dir_ / "run.log";
        std::ofstream(input) << script;
        const std::string inputPath = inputFile.empty() ? input.string() : inputFile;
        const std::string screen = window.empty() ? "1280x720" : "1280x1280";
        const std::string windowOption = window.empty() ? "" : " --window " + window;
        fs::remove_all(dir_ / "save");
        const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " +
                                    std::to_string(100 + (::getpid() + 400) % 800) +  " -s '-screen 0 " + screen + "x24' '" RESTAURANT_EXE
                                    "' --unpaced" + windowOption + " --seconds " + std::to_string(seconds) + " --seed 1 --save-dir '" + (dir_ / "save").string() +
                                    "' --input '" + inputPath + "' --report '" + report.string() + "' --screenshot '" +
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

// The star count that opens the upgrade panel starts the upgrade guide: the mask darkens the screen
// around the HUD's upgrade button, which opens the skill dialog, and leaves the button in its hole.
TEST_F(TutorialWindow, TheUpgradeGuidesMaskLeavesTheUpgradeButtonInItsHole) {
    // The stars raise the star level twice too: its dialogs are claimed (a press with none left does nothing).
    const Json report = Play(10, "0 call tutorial 0\n2 call stars 6\n5 click btn_Get\n6.5 click btn_Get\n8 click btn_Get\n",
                             "--probe Btn_UpgradeUI --probe GuidanceMask/Top --probe GuidanceMask/Bottom");
    if (report.is_null()) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(dir_ / "shot.png");
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    const Json& button = report["probes"]["Btn_UpgradeUI"];
    ASSERT_TRUE(button.is_array()) << "the upgrade button is drawn";
    const Json& top = report["probes"]["GuidanceMask/Top"];
    const Json& bottom = report["probes"]["GuidanceMask/Bottom"];
    ASSERT_TRUE(top.is_array() && bottom.is_array()) << "the upgrade guide's mask is open: the button opens the skill dialog";
    EXPECT_LE(top[3].get<float>(), button[1].get<float>() + 2) << "the mask's top panel ends above the button";
    EXPECT_GE(bottom[1].get<float>(), button[3].get<float>() - 2) << "and its bottom panel starts below it";
    // The button itself keeps its own brightness in the hole.
    const float x = (button[0].get<float>() + button[2].get<float>()) / 2, y = (button[1].get<float>() + button[3].get<float>()) / 2;
    EXPECT_GT(Brightest(*image, x, y), 150) << "the button at " << x << ", " << y;
}

// Where a guide's parts sit on screen: inside it and clear of every HUD cell shown.
struct Rect {
    float x0, y0, x1, y1;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

const char* const kHudCells[] = {"CashCell", "GemCell", "TicketCell", "ExpCell", "AddExpLevel_RV", "StarCell",
                                 "GrassCells", "btn_setting", "SkillBtnGroup/takeOutCustomer_btn", "SkillBtnGroup/CutMachine"};

std::string HudProbes() {
    std::string probes;
    for (const char* cell : kHudCells) probes += std::string(" --probe ") + cell;
    return probes;
}

void ExpectOnScreenAndClearOfTheHud(const Json& probes, const std::string& name, float width, float height) {
    SCOPED_TRACE(name);
    const Json& p = probes[name];
    ASSERT_TRUE(p.is_array()) << "drawn";
    const Rect r{p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, width);
    EXPECT_LE(r.y1, height);
    // A point (a world object's centre) counts as a one-pixel square.
    const Rect own{r.x0, r.y0, std::max(r.x1, r.x0 + 1), std::max(r.y1, r.y0 + 1)};
    for (const char* cell : kHudCells) {
        const Json& c = probes[cell];
        if (!c.is_array()) continue;
        const Rect hud{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
        EXPECT_FALSE(own.Overlaps(hud)) << "under " << cell;
    }
}

struct Screen {
    const char* window;
    float width, height;
};
constexpr Screen kScreens[] = {{"1280x720", 1280, 720}, {"540x1170", 540, 1170}};

// On a new save the first step puts the player on the lawn with the mower out: a hint with a swaying
// hand says what to do and the ground arrow marks the grass to cut, all where the player sees them.
TEST_F(TutorialWindow, TheFirstStepShowsItsHintHandAndArrowOnScreenClearOfTheHud) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.window);
        const Json report = Play(3, "", "--probe TutorialHint/Panel/Text --probe TutorialHint/Panel/Hand --probe TutorialAimArrow/Arrow" +
                                            HudProbes(), screen.window);
        if (report.is_null()) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
        ASSERT_EQ(report["tutorial"]["step"], 1);
        const Json& probes = report["probes"];
        for (const char* part : {"TutorialHint/Panel/Text", "TutorialHint/Panel/Hand", "TutorialAimArrow/Arrow"})
            ExpectOnScreenAndClearOfTheHud(probes, part, screen.width, screen.height);
        const Json& text = probes["TutorialHint/Panel/Text"];
        const Json& hand = probes["TutorialHint/Panel/Hand"];
        if (!text.is_array() || !hand.is_array()) continue;
        EXPECT_LT(hand[2].get<float>(), text[0].get<float>()) << "the hand beside the text, not over it";
        EXPECT_GT(text[3].get<float>() - text[1].get<float>(), 20) << "a readable line";
    }
}

// The door step's camera shot: the door stands in front of the wall, seen whole in the middle of the
// screen, not behind the wall and not under the HUD.
TEST_F(TutorialWindow, TheDoorStepShowsTheDoorOnScreenClearOfTheHud) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.window);
        // The recorded first session mows the start area and reaches the door's shot by 29.8 s.
        const Json report = Play(30.6, "", "--probe RestaurantDoor/Doors/Left --probe RestaurantDoor/Doors/Sign" + HudProbes(),
                                 screen.window, RESTAURANT_SOURCE_DIR "/tests/data/inputs/first-session.txt");
        if (report.is_null()) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
        ASSERT_EQ(report["tutorial"]["step"], 3) << "the door's shot runs while the counter's step waits";
        const Json& probes = report["probes"];
        for (const char* part : {"RestaurantDoor/Doors/Left", "RestaurantDoor/Doors/Sign"})
            ExpectOnScreenAndClearOfTheHud(probes, part, screen.width, screen.height);
        auto image = ImageFile::Load(dir_ / "shot.png");
        ASSERT_TRUE(image);
        // The door leaf shows its own brown, not the wall's colour two units beside it.
        const Json& leaf = probes["RestaurantDoor/Doors/Left"];
        const float x = leaf[0].get<float>(), y = leaf[1].get<float>(), unit = screen.height / 22;
        const int door = Brightest(*image, x, y), wall = Brightest(*image, x - 2 * unit, y);
        EXPECT_GT(std::abs(door - wall), 30) << "the door at " << x << ", " << y << " reads " << door << ", the wall " << wall;
    }
}

}  // namespace
