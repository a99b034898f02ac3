// The windowed game under a virtual X display on software OpenGL, started as a player starts it.
// The runs use a copy of the game's data whose player, customers and counter wear looks of the
// test's own colours and whose first cost label has a text, so the checks do not depend on the
// shipped palette. Skipped when xvfb-run is missing or no GL 3.3 context opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/VantoUtility.h"
#include "tests/support/VirtualDisplay.h"

using engine::Json;
using engine::render::Image;
using engine::render::ImageFile;
namespace fs = std::filesystem;

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/build-counter.txt";
const char* const kCounter = "SceneProps/StartArea/Build_1131";

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

void WriteJson(const fs::path& file, const Json& doc) { std::ofstream(file) << doc.dump(1); }

Json& ChildNamed(Json& node, const std::string& name) {
    for (Json& c : node["children"])
        if (c.value("name", "") == name) return c;
    throw std::runtime_error("no child " + name);
}

Json& AtPath(Json& node, const std::string& path) {
    Json* at = &node;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) at = &ChildNamed(*at, part);
    return *at;
}

// Takes every look off a template's tree, so only the test's own are drawn.
void StripVisuals(Json& node) {
    if (node.contains("components")) {
        Json kept = Json::array();
        for (Json& c : node["components"])
            if (c.value("type", "") != "Visual") kept.push_back(c);
        node["components"] = kept;
    }
    if (node.contains("children"))
        for (Json& c : node["children"]) StripVisuals(c);
}

void Wear(const fs::path& templateFile, const std::string& part, Json visual) {
    Json doc = ReadJson(templateFile);
    StripVisuals(doc);
    visual["type"] = "Visual";
    AtPath(doc, part)["components"].push_back(visual);
    WriteJson(templateFile, doc);
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        MakeLooks();
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    void MakeLooks() {
        data_ = dir_ / "data";
        fs::copy(RESTAURANT_SOURCE_DIR "/data", data_, fs::copy_options::recursive);
        const fs::path prefabs = data_ / "Resources" / "Prefabs";
        Wear(prefabs / "Player.json", "Visual/Skin/Model",
             {{"mesh", "Capsule"}, {"size", {0.8, 1.8, 0.8}}, {"offset", {0, 0.9, 0}}, {"color", {0.1, 0.3, 0.95, 1}},
              {"shadow", true}});
        Wear(prefabs / "Customer" / "Customer_EatIn.json", "Visual/Model",
             {{"mesh", "Capsule"}, {"size", {0.8, 1.7, 0.8}}, {"offset", {0, 0.85, 0}}, {"color", {0.95, 0.5, 0.05, 1}},
              {"shadow", true}});
        Wear(prefabs / "Stations" / "Counter_Marvok.json", "Visiable/Table",
             {{"mesh", "Box"}, {"size", {3, 1, 1.2}}, {"offset", {0, 0.5, 0}}, {"color", {0.85, 0.1, 0.1, 1}}});

        // The counter's floor label as the level draws it: the text its cost is written into, and its colour.
        Json scene = ReadJson(data_ / "Scenes" / "LEVEL_1.json");
        for (Json& o : scene["objects"]) {
            if (o.value("name", "") != "SceneProps") continue;
            for (Json& c : AtPath(o, "StartArea/Build_1131/CostLabel")["components"])
                if (c.value("type", "") == "CostLabel") costText_ = c.value("txt_cost", "");
            ASSERT_EQ(costText_.rfind("SceneProps/", 0), 0u) << "the counter's cost label names its text";
            for (Json& c : AtPath(o, costText_.substr(std::string("SceneProps/").size()))["components"])
                if (c.value("type", "") == "Text") {
                    std::vector<float> rgba = c.value("color", std::vector<float>{0, 0, 0, 1});
                    costColour_ = {static_cast<int>(rgba[0] * 255), static_cast<int>(rgba[1] * 255),
                                   static_cast<int>(rgba[2] * 255)};
                }
        }
        ASSERT_FALSE(costText_.empty()) << "LEVEL_1 has the counter's cost label";
    }

    // Runs the game in a window for `seconds` and reads its report; the screenshot goes to `shot`.
    // Unpaced unless `paced`: the frames come as fast as they are drawn, which changes nothing the
    // run reports, so only the test of the paced window pays its game seconds in wall time.
    Json RunWindowed(const std::string& name, double seconds, const std::string& script,
                     const std::vector<std::string>& probes, const fs::path& shot, bool paced = false) {
        fs::path report = dir_ / (name + ".json");
        std::string command = VirtualDisplay::Prefix("1280x720") + "'" RESTAURANT_EXE "'" + (paced ? "" : " --unpaced") +
                              " --seconds " + std::to_string(seconds) + " --save-dir '" + (dir_ / name).string() +
                              "' --data-dir '" + data_.string() + "' --seed 1 --report '" + report.string() + "'";
        if (!script.empty()) command += " --input '" + script + "'";
        if (!shot.empty()) command += " --screenshot '" + shot.string() + "'";
        for (const std::string& p : probes) command += " --probe '" + p + "'";
        const VirtualDisplay::Outcome run = VirtualDisplay::Run(command, dir_ / (name + ".log"));
        if (run.headless) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(run.status, 0) << run.log.substr(0, 4000);
        return fs::exists(report) ? ReadJson(report) : Json();
    }

    fs::path Script(const std::string& name, const std::string& text) {
        fs::path file = dir_ / (name + ".txt");
        std::ofstream(file) << text;
        return file;
    }

    static Rgb At(const Image& image, int x, int y) {
        x = std::clamp(x, 0, image.width - 1);
        y = std::clamp(y, 0, image.height - 1);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // A script tap's point at the middle of a probed rect (window pixels from the top left): the UI's
    // reference screen, from its bottom left, stretched over the window.
    static std::string TapAt(const Json& rect, const Image& window) {
        const float x = (rect[0].get<float>() + rect[2].get<float>()) / 2;
        const float y = static_cast<float>(window.height) - (rect[1].get<float>() + rect[3].get<float>()) / 2;
        const engine::Vec2 reference = engine::UIScreen::kReferenceSize;
        return std::to_string(x * reference.x / static_cast<float>(window.width)) + " " +
               std::to_string(y * reference.y / static_cast<float>(window.height));
    }
    // Pixels of the rectangle (top-left pixels) that satisfy `match`.
    static int Count(const Image& image, float x0, float y0, float x1, float y1, const std::function<bool(Rgb)>& match) {
        int n = 0;
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x)
                if (match(At(image, x, y))) ++n;
        return n;
    }

    fs::path dir_, data_;
    std::string costText_;
    Rgb costColour_;
    bool skipped_ = false;
};

}  // namespace

// The player, the built counter and a customer show in their own colours at the points the
// camera's projection gives for them.
TEST_F(WindowRun, TheLooksLieWhereTheCameraProjectsTheirObjects) {
    fs::path shot = dir_ / "road.png";
    Json report = RunWindowed("road", 21, kScript, {"Player", kCounter, "Customer_EatIn"}, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    ASSERT_TRUE(report["probes"].is_object());
    struct Case {
        const char* probe;
        std::function<bool(Rgb)> colour;
    };
    const Case cases[] = {
        {"Player", [](Rgb c) { return c.b > 100 && c.b > 2 * c.r && c.b > 3 * c.g / 2; }},
        {kCounter, [](Rgb c) { return c.r > 90 && c.r > 3 * c.g && c.r > 3 * c.b; }},
        {"Customer_EatIn", [](Rgb c) { return c.r > 100 && c.g > c.r * 3 / 10 && c.g < c.r * 3 / 4 && c.b < c.r / 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const Json& at = report["probes"][c.probe];
        ASSERT_TRUE(at.is_array()) << "drawn in the last frame";
        float x = at[0].get<float>(), y = at[1].get<float>();
        // The player waits in front of the counter's middle: the 3 m counter is sampled a metre west of
        // it, some 30 pixels in this 1280x720 window, where the counter shows beside the player.
        if (std::string(c.probe) == kCounter) x -= 30;
        EXPECT_GT(Count(*image, x - 2, y - 2, x + 2, y + 2, c.colour), 12) << "at " << x << ", " << y;
    }
    // Copy of the picture for the README when asked for.
    if (const char* keep = std::getenv("RESTAURANT_KEEP_SCREENSHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

// Before the counter is built its cost is written over its spot; a tap on the settings button
// goes through the UI pointer and opens the settings dialog.
TEST_F(WindowRun, TheCostLabelShowsAndTheSettingsButtonOpensItsDialog) {
    fs::path before = dir_ / "before.png";
    // The open level: the first level's tutorial would hold the counter's label back until the door opens.
    const fs::path open = Script("open", "0.0 call tutorial 0\n");
    Json first = RunWindowed("label", 6, open.string(), {costText_, "btn_setting", "SettingPanel/Window"}, before);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(before);
    ASSERT_TRUE(image);
    const Json& label = first["probes"][costText_];
    ASSERT_TRUE(label.is_array()) << "the counter's cost label is shown before it is built";
    const Rgb ink = costColour_;
    auto inked = [ink](Rgb c) { return std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 60; };
    EXPECT_GT(Count(*image, label[0], label[1], label[2], label[3], inked), 10) << "text pixels inside the label";
    EXPECT_EQ(Count(*image, 0, 200, 60, 260, inked), 0) << "and none on the bare ground";
    EXPECT_TRUE(first["probes"]["SettingPanel/Window"].is_null()) << "no dialog before the tap";

    const Json& button = first["probes"]["btn_setting"];
    ASSERT_TRUE(button.is_array());
    fs::path script = Script("tap", "0.0 call tutorial 0\n5 tap " + TapAt(button, *image) + "\n");
    fs::path after = dir_ / "after.png";
    Json second = RunWindowed("settings", 6, script.string(), {"SettingPanel/Window"}, after);
    const Json& dialog = second["probes"]["SettingPanel/Window"];
    ASSERT_TRUE(dialog.is_array()) << "the tap opened the settings dialog";
    auto shown = ImageFile::Load(after);
    ASSERT_TRUE(shown);
    float cx = (dialog[0].get<float>() + dialog[2].get<float>()) / 2, cy = (dialog[1].get<float>() + dialog[3].get<float>()) / 2;
    auto cream = [](Rgb c) { return c.r > 230 && c.g > 220 && c.b > 200; };
    EXPECT_GT(Count(*shown, cx - 3, cy - 3, cx + 3, cy + 3, cream), 30) << "the dialog's window is drawn";
}

// The window only reads the simulation after each frame, and pacing its steps by the wall clock
// changes only when they run: one script gives the same report.
TEST_F(WindowRun, WindowAndHeadlessRunsOfOneScriptReportAlike) {
    Json windowed = RunWindowed("windowed", 25, kScript, {}, {}, /*paced=*/true);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    fs::path headlessReport = dir_ / "headless.json";
    std::string command = "'" RESTAURANT_EXE "' --headless --seconds 25 --save-dir '" + (dir_ / "headless").string() +
                          "' --data-dir '" + data_.string() + "' --seed 1 --input '" + kScript + "' --report '" +
                          headlessReport.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Json headless = ReadJson(headlessReport);
    EXPECT_GT(windowed.value("customersEntered", 0), 0) << "the script reached the customer road";
    EXPECT_EQ(windowed.dump(1), headless.dump(1));
}

// After the build-counter script the HUD's cash cell reads the wallet as money text, in the report
// and on screen: its rectangle holds the cell's white text.
TEST_F(WindowRun, TheCashCellShowsTheWalletAfterTheBuildCounterScript) {
    fs::path shot = dir_ / "hud.png";
    Json report = RunWindowed("hud", 26, kScript, {"CashCell/Count", "CashCell", "ExpCell"}, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    ASSERT_TRUE(report.contains("hud") && report.contains("wallet"));
    const double cash = report["wallet"]["cash"].get<double>();
    EXPECT_GT(report.value("customersServed", 0), 0) << "customers paid during the script";
    EXPECT_EQ(report["hud"]["cashText"], VantoUtility::GetCashFormatString(cash));
    EXPECT_EQ(report["hud"]["level"], 1);

    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image);
    const Json& text = report["probes"]["CashCell/Count"];
    const Json& cell = report["probes"]["CashCell"];
    ASSERT_TRUE(text.is_array() && cell.is_array()) << "the cell is drawn";
    EXPECT_LT(cell[0].get<float>(), image->width / 4.0f) << "at the left";
    EXPECT_LT(cell[1].get<float>(), image->height / 4.0f) << "at the top";
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count(*image, text[0], text[1], text[2], text[3], white), 20) << "text pixels inside the cash cell";
    const Json& exp = report["probes"]["ExpCell"];
    ASSERT_TRUE(exp.is_array());
    const float middle = (exp[0].get<float>() + exp[2].get<float>()) / 2;
    EXPECT_NEAR(middle, image->width / 2.0f, 4) << "the experience cell sits at the top centre";
}

// A level-up opens the new-level dialog with its pop: while it is open the held joystick moves nobody,
// and a tap on its claim button closes it and lets the player walk.
TEST_F(WindowRun, TheLevelUpDialogHoldsThePlayerUntilItsClaimIsTapped) {
    const std::string opening = "0 call tutorial 0\n6 call levelup 2\n7 move 0 1\n";
    fs::path shot = dir_ / "levelup.png";
    Json open = RunWindowed("levelup-open", 9.5, Script("levelup-open", opening).string(),
                            {"NewLevelPanel/Panel", "NewLevelPanel/Panel/btn_Get"}, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    const Json& panel = open["probes"]["NewLevelPanel/Panel"];
    const Json& button = open["probes"]["NewLevelPanel/Panel/btn_Get"];
    ASSERT_TRUE(panel.is_array()) << "the level-up opened the dialog";
    ASSERT_TRUE(button.is_array());
    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image);
    const float cx = (panel[0].get<float>() + panel[2].get<float>()) / 2, cy = (panel[1].get<float>() + panel[3].get<float>()) / 2;
    EXPECT_GT(Count(*image, cx - 3, cy - 3, cx + 3, cy + 3, [](Rgb c) { return c.r > 230 && c.g > 220 && c.b > 200; }), 30)
        << "the dialog's panel is drawn at full size";
    const float heldZ = open["player"]["position"]["z"].get<float>();
    EXPECT_NEAR(heldZ, -4.0f, 0.05f) << "the joystick, held since 7 s, moved nobody";

    const std::string claim = opening + "10 tap " + TapAt(button, *image) + "\n";
    Json claimed = RunWindowed("levelup-claim", 12.5, Script("levelup-claim", claim).string(), {"NewLevelPanel/Panel"}, {});
    EXPECT_TRUE(claimed["probes"]["NewLevelPanel/Panel"].is_null()) << "the claim closed the dialog";
    EXPECT_GT(claimed["player"]["position"]["z"].get<float>(), heldZ + 3.0f) << "the player walks once it is closed";
}

// A new save is guided: once the start area's lawn is mown and the door has opened, the camera shows
// the counter's spot and the tutorial's ground arrow floats over it.
TEST_F(WindowRun, TheTutorialsGroundArrowFloatsOverTheNextSpot) {
    fs::path shot = dir_ / "tutorial.png";
    const std::string label = std::string(kCounter) + "/CostLabel/Visible/CostCanvas";
    // The lawn's rows as the recorded first session walks them, then, once the camera is back from the
    // counter, a few steps towards it.
    const fs::path mow = Script("mow", "1.225 move -0.6000 -0.8000\n2.792 release\n2.808 move 0.9997 -0.0261\n"
                                       "5.975 release\n5.992 move 0.1641 0.9864\n6.492 move 0.0609 0.9981\n"
                                       "6.558 release\n6.575 move -0.9994 0.0334\n9.758 move -0.9975 -0.0710\n"
                                       "9.808 release\n9.825 move -0.1976 0.9803\n10.342 move -0.0913 0.9958\n"
                                       "10.392 release\n10.408 move 0.9995 0.0315\n13.642 release\n"
                                       "24.5 move -0.8 0.6\n27.5 release\n");
    Json report = RunWindowed("tutorial", 28.5, mow.string(), {"TutorialAimArrow/Arrow", label}, shot);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    auto image = ImageFile::Load(shot);
    ASSERT_TRUE(image) << "the screenshot is a PNG";
    ASSERT_EQ(report["tutorial"]["step"], 3) << "waiting for the counter";
    const Json& arrow = report["probes"]["TutorialAimArrow/Arrow"];
    const Json& counter = report["probes"][label];
    ASSERT_TRUE(arrow.is_array()) << "the arrow is drawn";
    ASSERT_TRUE(counter.is_array());
    const float x = arrow[0].get<float>(), y = arrow[1].get<float>();
    const float labelX = (counter[0].get<float>() + counter[2].get<float>()) / 2;
    EXPECT_NEAR(x, labelX, 60) << "above the counter's label";
    EXPECT_LT(y, counter[1].get<float>()) << "floating over it";
    EXPECT_GT(Count(*image, x - 3, y - 3, x + 3, y + 3,
                    [](Rgb c) { return c.r > 120 && c.g > c.r * 3 / 10 && c.g < c.r * 4 / 5 && c.b < c.r / 3; }),
              12)
        << "the arrow's orange at " << x << ", " << y;
}
