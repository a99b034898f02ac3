#pragma once
// The one source of random draws for the engine and the game. The runner seeds it from --seed (or
// from one draw of the device's entropy when none is given, written in the report), so one seed and
// one input script replay the same run; a test's fresh application starts from kDefaultSeed.
//
// Draws that only shape the look of a level (where decorative tufts stand) come from a second stream
// derived from the same seed: one seed still fixes every draw, and a decoration a designer adds to a
// level does not move the draws that play the game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    // The current application's source.
    static Random& Current();
    static std::mt19937& Engine() { return Current().engine_; }
    // The current application's stream for looks only.
    static std::mt19937& SceneryEngine() { return Current().scenery_; }

    void Seed(uint32_t seed);
    uint32_t SeedValue() const { return seed_; }
    std::mt19937& Generator() { return engine_; }

private:
    static std::mt19937 SceneryFor(uint32_t seed);

    uint32_t seed_ = kDefaultSeed;
    std::mt19937 engine_{kDefaultSeed};
    std::mt19937 scenery_ = SceneryFor(kDefaultSeed);
};

}  // namespace engine
