#pragma once
// Zone generation's, floor grass's and the bot's draws, taken from the application's one seeded
// source (engine::Random), so one seed and one input script give the same run. Decorations that only
// change the look draw from the source's scenery stream (`Scenery()`).
#include <cstdint>
#include <random>

class ZoneRandom {
public:
    explicit ZoneRandom(std::mt19937& (*engine)() = &DefaultEngine) : engine_(engine) {}

    static ZoneRandom& Current();
    static ZoneRandom& Scenery();
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform in [lo, hi).
    int RangeInt(int lo, int hi);

private:
    static std::mt19937& DefaultEngine();
    std::mt19937& (*engine_)();
};
