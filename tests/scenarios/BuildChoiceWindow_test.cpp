// The build-choice dialog as the window draws it, opened by play (tests/data/inputs/build-choice.txt
// up to the first step's dialog) on a 16:9 landscape screen and on portrait phones: its panel on
// screen, each cell's preview toggle and cost button inside the cell, and no two of them over each
// other. Skipped when xvfb-run is missing or no GL 3.3 context opens.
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

const std::string kPanel = "ChooseNewBuildPanel/Panel";
// Level 1 of the grill bar: a free, a video and a gem choice.
const char* const kForms[] = {"Free/btn_Free0", "Rv/btn_Rv1", "Gem/btn_Gem2"};

class BuildChoiceWindow : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir_ = fs::temp_directory_path() / ("restaurant-build-choice-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    static Box BoxOf(const Json& report, const std::string& name) {
        const Json& at = report["probes"][name];
        EXPECT_TRUE(at.is_array()) << name << " is drawn";
        if (!at.is_array()) return Box{name};
        return Box{name, at[0].get<float>(), at[1].get<float>(), at[2].get<float>(), at[3].get<float>()};
    }

    fs::path dir_;
};

}  // namespace

TEST_P(BuildChoiceWindow, TheCellsAndTheirButtonsLieApartInsideTheDialog) {
    const auto [width, height] = GetParam();
    std::vector<std::string> probes = {kPanel};
    for (int i = 0; i < 3; ++i) {
        const std::string cell = kPanel + "/Cells/Cell" + std::to_string(i);
        probes.push_back(cell);
        probes.push_back(cell + "/toggle_Preview" + std::to_string(i));
        probes.push_back(cell + "/" + kForms[i]);
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const fs::path report = dir_ / (size + ".json"), shot = dir_ / (size + ".png");
    // The script's first dialog shows from about 14 s; its pick comes at 16 s.
    std::string command = VirtualDisplay::Prefix("1400x1400", width) + "'" RESTAURANT_EXE "' --unpaced --seconds 15.9 --window " +
                          size + " --save-dir '" + (dir_ / size).string() + "' --seed 1 --input '" RESTAURANT_SOURCE_DIR
                          "/tests/data/inputs/build-choice.txt' --report '" + report.string() + "' --screenshot '" + shot.string() + "'";
    for (const std::string& p : probes) command += " --probe '" + p + "'";
    const VirtualDisplay::Outcome run = VirtualDisplay::Run(command, dir_ / (size + ".log"));
    if (run.headless) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    ASSERT_EQ(run.status, 0) << run.log.substr(0, 4000);
    std::ifstream in(report);
    const Json result = Json::parse(in);
    ASSERT_TRUE(ImageFile::Load(shot)) << "the screenshot is a PNG";

    const Box panel = BoxOf(result, kPanel);
    EXPECT_TRUE(panel.Inside(Box{"screen", 0, 0, static_cast<float>(width), static_cast<float>(height)})) << "the panel on screen";
    std::vector<Box> buttons;
    for (int i = 0; i < 3; ++i) {
        const Box cell = BoxOf(result, probes[1 + 3 * i]);
        const Box toggle = BoxOf(result, probes[2 + 3 * i]), form = BoxOf(result, probes[3 + 3 * i]);
        EXPECT_TRUE(cell.Inside(panel)) << cell.name;
        for (const Box& b : {toggle, form}) {
            EXPECT_TRUE(b.Inside(cell)) << b.name << " inside its cell";
            EXPECT_GT(b.x1 - b.x0, 50) << b.name << " has a size";
            EXPECT_GT(b.y1 - b.y0, 20) << b.name << " has a size";
            buttons.push_back(b);
        }
    }
    for (size_t a = 0; a < buttons.size(); ++a)
        for (size_t b = a + 1; b < buttons.size(); ++b)
            EXPECT_FALSE(buttons[a].Overlaps(buttons[b])) << buttons[a].name << " over " << buttons[b].name;
}

// 16:9 landscape and two portrait phones.
INSTANTIATE_TEST_SUITE_P(Screens, BuildChoiceWindow,
                         ::testing::Values(std::pair{1280, 720}, std::pair{540, 1170}, std::pair{405, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
