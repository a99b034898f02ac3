/*
 * Turns script text into a list of timed commands and plays that list from a frame hook. Load
 * reads a file and hands its text to Parse, which checks each line and throws InputScriptError at
 * the first bad one, so no partial script comes back. Attach then walks the commands with a
 * cursor, next_, which relies on the non-decreasing times that Parse enforces.
 */
#include "engine/device/InputScript.h"

#include "engine/core/FileText.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/device/Joystick.h"
#include "engine/log/Log.h"

namespace engine {

InputScript InputScript::Parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string line;
    int number = 0;
    double last = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut before any parsing, so a '#' inside a click or call name ends that
        // name too.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        InputCommand c;
        std::string verb;
        // No leading number: a blank or comment-only line is skipped, any other text is an error.
        if (!(words >> c.time)) {
            std::string rest;
            // The failed extraction has left `words` unusable, so the line is read through a new
            // stream.
            if (std::istringstream(line) >> rest)
                throw InputScriptError(sourceName + ":" + std::to_string(number) + ": expected a time");
            continue;
        }
        auto fail = [&](const std::string& what) {
            throw InputScriptError(sourceName + ":" + std::to_string(number) + ": " + what);
        };
        if (!(words >> verb)) fail("expected a command after the time");
        // Equal times are allowed and play in file order. `last` starts at 0, so a negative first
        // time is refused here as well.
        if (c.time < last) fail("times must not go backwards");
        last = c.time;
        if (verb == "move" || verb == "tap") {
            c.kind = verb == "move" ? InputCommand::Kind::Move : InputCommand::Kind::Tap;
            if (!(words >> c.x >> c.y)) fail(verb + " needs two numbers");
        } else if (verb == "release") {
            c.kind = InputCommand::Kind::Release;
        } else if (verb == "pause") {
            c.kind = InputCommand::Kind::Pause;
        } else if (verb == "resume") {
            c.kind = InputCommand::Kind::Resume;
        } else if (verb == "click") {
            c.kind = InputCommand::Kind::Click;
            if (!(words >> c.name)) fail("click needs an object name");
        } else if (verb == "call") {
            c.kind = InputCommand::Kind::Call;
            if (!(words >> c.name >> c.value)) fail("call needs a name and a number");
        } else {
            fail("unknown command '" + verb + "'");
        }
        std::string extra;
        // Catches surplus arguments: "release 1" fails with "unexpected '1'".
        if (words >> extra) fail("unexpected '" + extra + "'");
        c.where = sourceName + ":" + std::to_string(number);
        script.commands_.push_back(c);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> text = FileText::Read(file, why, 16u << 20);
    if (!text) throw InputScriptError("cannot read input script " + file.string() + ": " + why);
    return Parse(*text, file.string());
}

void InputScript::Attach(Application& app, std::function<void(float, float)> onTap, CallHook onCall,
                         ClickHook onClick) {
    // The hook plays its own copy, so this object may go away after Attach, and its own next_
    // stays at 0 for another Attach.
    auto state = std::make_shared<InputScript>(*this);
    Application* target = &app;
    app.AddFrameHook(FramePhase::BeginFrame, [state, target, onTap, onCall, onClick] {
        double now = target->GetTime().unscaledTime;
        Joystick& joystick = target->GetOrAddService<Joystick>();
        // Everything due by now runs in this one frame: with frames at 0.48 and 0.60, commands at
        // 0.5 and 0.55 both run in the second, in script order.
        while (state->next_ < state->commands_.size() && state->commands_[state->next_].time <= now) {
            const InputCommand& c = state->commands_[state->next_++];
            switch (c.kind) {
                case InputCommand::Kind::Move: joystick.Set({c.x, c.y}); break;
                case InputCommand::Kind::Release: joystick.Release(); break;
                case InputCommand::Kind::Tap:
                    if (onTap) onTap(c.x, c.y);
                    break;
                case InputCommand::Kind::Pause: target->Pause(true); break;
                case InputCommand::Kind::Resume: target->Pause(false); break;
                case InputCommand::Kind::Call:
                    if (onCall) onCall(c.name, c.value);
                    break;
                case InputCommand::Kind::Click:
                    // A missing click handler also ends in the warning, whereas a tap or call
                    // without a handler is dropped silently.
                    if (!onClick || !onClick(c.name))
                        Log::Warning(c.where + ": click " + c.name + ": no shown, interactable button of that name");
                    break;
            }
        }
    });
}

}  // namespace engine
