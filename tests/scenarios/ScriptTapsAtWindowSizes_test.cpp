// One input script played in windows of different sizes and shapes gives the report its headless
// run gives: the script's taps (the second restaurant's investor, talked through by taps at the
// middle of the screen) land on the same buttons whatever the window. Runs the shipped game under a
// virtual X display on software OpenGL; skipped when xvfb-run is missing or no GL 3.3 context opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Json.h"
#include "tests/support/VirtualDisplay.h"

using engine::Json;
namespace fs = std::filesystem;

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/second-level.txt";
// Past the investor's last line (the taps run from 87 s to 110 s) and the first steps after it.
constexpr int kSeconds = 125;

class ScriptTapsAtWindowSizes : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        const auto [width, height] = GetParam();
        size_ = std::to_string(width) + "x" + std::to_string(height);
        dir_ = fs::temp_directory_path() / ("restaurant-taps-" + size_ + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !std::getenv("RESTAURANT_KEEP_RUNS")) fs::remove_all(dir_);
    }

    // The script from an empty save; `prefix` empty runs headless, else the window's command start.
    Json Play(const std::string& name, const std::string& prefix, const std::string& window) {
        const fs::path report = dir_ / (name + ".json");
        std::string command = prefix + "'" RESTAURANT_EXE "' --seconds " + std::to_string(kSeconds) + " --seed 1" +
                              (prefix.empty() ? " --headless" : " --unpaced --window " + window) + " --save-dir '" +
                              (dir_ / name).string() + "' --input '" + kScript + "' --report '" + report.string() + "'";
        const VirtualDisplay::Outcome run = VirtualDisplay::Run(command, dir_ / (name + ".log"));
        if (!prefix.empty() && run.headless) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(run.status, 0) << run.log.substr(0, 4000);
        std::ifstream in(report);
        return in ? Json::parse(in) : Json();
    }

    std::string size_;
    fs::path dir_;
    bool skipped_ = false;
};

}  // namespace

TEST_P(ScriptTapsAtWindowSizes, TheWindowedRunReportsAsTheHeadlessOne) {
    const int width = GetParam().first;
    const Json windowed = Play("window", VirtualDisplay::Prefix("1400x1400", width), size_);
    if (skipped_) GTEST_SKIP() << "no OpenGL 3.3 context under the virtual display";
    const Json headless = Play("headless", "", "");
    ASSERT_TRUE(headless.is_object());
    EXPECT_EQ(headless["currentRestaurant"], 2) << "the script reached the second restaurant";
    EXPECT_EQ(windowed["investorGifts"], 1) << "the taps talked the investor through to his gift";
    EXPECT_EQ(windowed.dump(1), headless.dump(1));
}

// The default window, a taller phone's shape and a larger window of the reference shape.
INSTANTIATE_TEST_SUITE_P(Sizes, ScriptTapsAtWindowSizes,
                         ::testing::Values(std::pair{405, 720}, std::pair{540, 1170}, std::pair{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
