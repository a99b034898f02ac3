#pragma once
// Runs the windowed game under a virtual X display on software OpenGL, for the window tests.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace VirtualDisplay {

// The start of a command that runs the program after it under a virtual screen ("1280x720").
// Parallel test processes start their searches for a free display number apart, so two servers do
// not race for one. Under the sanitizers, the desktop bus and GL driver libraries SDL loads keep
// allocations until exit, out of the game's reach; the game's own code is leak-checked by its
// headless runs.
inline std::string Prefix(const std::string& screen, int salt = 0) {
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " +
           std::to_string(100 + (::getpid() + salt) % 800) + " -s '-screen 0 " + screen + "x24' ";
}

struct Outcome {
    int status = 0;
    std::string log;
    bool headless = false;  // no GL context opened: the game ran without its window
};

// Runs the command with its output in `log`.
inline Outcome Run(const std::string& command, const std::filesystem::path& log) {
    Outcome o;
    o.status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    o.log = text.str();
    o.headless = o.log.find("running headless") != std::string::npos;
    return o;
}

}  // namespace VirtualDisplay
