#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/device/StopSignal.h"

int main(int argc, char** argv) {
    // First of all: from here on a stop signal ends the run through its quit path, which saves.
    engine::StopSignal::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    restaurant::RunOptions options;
    try {
        options = restaurant::RunOptions::Parse(args);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s", e.what());
        return 2;
    }
    try {
        restaurant::Runner runner(std::move(options));
        return runner.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "restaurant: %s\n", e.what());
        return 1;
    }
}
