#pragma once
// The seeded random stream that zone generation, floor grass and the bot's patrol draw from, one per
// application, so one seed and one input script give the same run. Seed 1 unless set.
#include <cstdint>
#include <random>

class ZoneRandom {
public:
    static ZoneRandom& Current();
    void Seed(uint32_t seed) { engine_.seed(seed); }
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform in [lo, hi).
    int RangeInt(int lo, int hi);

private:
    std::mt19937 engine_{1};
};
