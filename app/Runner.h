#pragma once
// Boots the game and runs its frame loop. The executable and the end-to-end tests share it, so a
// test runs exactly what a player's headless run does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace engine::render {
class DesktopFrontend;
}

namespace restaurant {

struct RunOptions {
    bool headless = false;
    double seconds = 20;           // game seconds to run before quitting
    bool secondsGiven = false;     // a window run without --seconds runs until the window closes
    double realSecondsLimit = 0;   // stop after this much real time even if the game is paused (0: 10 x seconds + 60)
    float frameTime = 1.0f / 60.0f;
    // A window run's steps wait for their turn on the wall clock, so game time runs at real speed.
    // Off (--unpaced) for tests and benchmarks that want the run over quickly: each step then draws at once.
    bool keepToWallClock = true;
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::filesystem::path> inputFile;
    std::optional<std::filesystem::path> reportFile;
    std::optional<std::filesystem::path> dataRoot;
    // The outside-service settings and keys; default: Settings/SdkSettings in the resource folder.
    std::optional<std::filesystem::path> settingsFile;
    // The random source's seed; none: one draw of the device's entropy, written in the report.
    std::optional<uint32_t> seed;
    std::string firstScene;        // empty: the first scene named in data/Scenes/SceneList.json
    // Window runs: a PNG of the last frame, and objects whose place in it the report gives ("probes").
    std::optional<std::filesystem::path> screenshotFile;
    std::vector<std::string> probes;
    // The window's size in pixels; zero keeps the default.
    int windowWidth = 0, windowHeight = 0;
    // The local date and time the device's clock shows when the run starts ("--now"). Runs that must
    // replay (headless, scripted, or given --now) read this moment plus their own real time; the
    // default start is kDefaultNow. A player's window run reads the system clock.
    std::optional<std::string> now;
    static constexpr const char* kDefaultNow = "2026-01-01 12:00:00";

    // Parses the command line; throws std::invalid_argument with a usage message on a mistake.
    static RunOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

// A start-up step of the runner itself that failed; what() names the step and the reason.
class BootStepError : public std::runtime_error {
public:
    BootStepError(const std::string& step, const std::string& why) : std::runtime_error(step + ": " + why) {}
};

class Runner {
public:
    explicit Runner(RunOptions options);
    ~Runner();

    engine::Application& App() { return *app_; }
    const std::filesystem::path& SaveDir() const { return saveDir_; }

    // Opens the game's window, before Boot; false (and says why on stderr) when there is no display.
    bool OpenWindow();
    // Sets up the services and loads the first scene.
    void Boot();
    // Runs one frame; false once the run is over.
    bool Step();
    // Quits through the normal quit path and writes the report.
    void Finish();
    // Boot, step until done, finish. Returns the process exit code: 0, 3 when a start-up step failed
    // or the first level threw while it started (logged with the step's name), 4 when the report or
    // the screenshot could not be written (logged with its path).
    // SIGTERM, SIGINT and SIGHUP end the run through the quit path. Without --headless the game
    // opens a window when a display is present and runs headless otherwise.
    int Run();
    // True while the game is shown in a window.
    bool Windowed() const { return frontend_ != nullptr; }

private:
    std::string FirstScene() const;
    void DrawFrame(bool keepPixels);
    void WriteProbes();

    RunOptions options_;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::Application> app_;
    std::vector<std::shared_ptr<void>> sinks_;
    std::unique_ptr<engine::render::DesktopFrontend> frontend_;
    double lastFrameMs_ = 0;
    bool finished_ = false;
    bool reportFailed_ = false;
    bool screenshotFailed_ = false;
};

// Runs an input script's hook (`call NAME VALUE`) as a script line would; bots that write scripts use it.
void RunScriptCall(const std::string& name, double value);

}  // namespace restaurant
