#pragma once
// Zone generation's, floor grass's and the bot's draws, taken from the application's one seeded
// source (engine::Random), so one seed and one input script give the same run.
#include <cstdint>
#include <random>

class ZoneRandom {
public:
    static ZoneRandom& Current();
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform in [lo, hi).
    int RangeInt(int lo, int hi);

};
