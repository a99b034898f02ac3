#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Runner.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"

namespace {

std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("restaurant-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// A scripted tap goes through the same UI pointer as a finger: on the HUD's settings button (top
// right of the 1080 × 1920 headless screen) it opens the settings dialog, anywhere else it does not;
// a click by the button's name goes the same way.
TEST(SettingsTap, AHeadlessTapOnTheSettingsButtonOpensTheDialog) {
    struct Case {
        const char* where;
        const char* command;
        bool opens;
    };
    for (Case c : {Case{"on the button", "tap 976 1796", true}, Case{"beside it", "tap 700 1796", false},
                   Case{"by name", "click btn_setting", true}, Case{"by a name nothing has", "click SettingButton", false}}) {
        SCOPED_TRACE(c.where);
        auto dir = FreshDir("settings-tap");
        std::ofstream(dir / "tap.txt") << "9 " << c.command << "\n";
        auto options = restaurant::RunOptions::Parse({"--headless", "--seconds", "10", "--save-dir", (dir / "save").string(),
                                                      "--input", (dir / "tap.txt").string(), "--report",
                                                      (dir / "r.json").string()});
        restaurant::Runner runner(options);
        runner.Boot();
        while (runner.Step()) {
        }
        EXPECT_EQ(Managers::UI().IsListedOpen("SettingPanel"), c.opens);
        runner.Finish();
        std::filesystem::remove_all(dir);
    }
}
