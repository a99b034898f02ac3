#pragma once
// Timed input for headless and window runs. One command per line; '#' starts a comment; times are
// seconds of real (unscaled) time since the run started, so input keeps flowing while the game is
// paused.
//
//   0.5  move 0 1        joystick pushed straight up (forward, +Z in the world), length <= 1
//   2.0  move -0.7 0.7   up and to the left
//   3.5  release         joystick let go
//   4.0  tap 540 960     a tap through the UI at a point of the UI's 1080 x 1920 reference screen,
//                        in its units from the bottom left (here its middle); a window stretches
//                        that screen over itself, so one script taps the same buttons at every
//                        window size (a headless run's screen is the reference one)
//   9.0  pause           the application goes to the background
//   9.5  resume          and comes back
//   8.0  call cash 200   a named hook of the program running the script, with one number
//  12.0  click BuildButton  presses the active, interactable button of that object name, as a pointer would
//
// Lines must be in time order. A malformed line is an error naming the file and the line.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Application;

struct InputCommand {
    enum class Kind { Move, Release, Tap, Pause, Resume, Call, Click };
    double time = 0;
    Kind kind = Kind::Release;
    float x = 0, y = 0;
    std::string name;  // the hook of a call, the object of a click
    double value = 0;  // a call's argument
    std::string where; // "file:line", for warnings while playing
};

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    static InputScript Parse(const std::string& text, const std::string& sourceName = "input");
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<InputCommand>& Commands() const { return commands_; }

    using CallHook = std::function<void(const std::string& name, double value)>;
    // Presses the button named so; false when no active, interactable one exists.
    using ClickHook = std::function<bool(const std::string& name)>;

    // Plays the script into `app` from its BeginFrame hook: the joystick service and the pause state
    // change directly; taps go to `onTap`, calls to `onCall`, clicks to `onClick`. A click nothing
    // takes is a warning naming the script line, and the script goes on.
    void Attach(Application& app, std::function<void(float x, float y)> onTap, CallHook onCall = nullptr,
                ClickHook onClick = nullptr);

private:
    std::vector<InputCommand> commands_;
    size_t next_ = 0;
};

}  // namespace engine
