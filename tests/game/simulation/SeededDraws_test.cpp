/*
 * Replays several kinds of random draw under fixed seeds and compares the results as text. Each
 * case is a function that writes out a run of draws, and DrawWith runs it inside a newly made
 * application.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/AnimClipInfo.h"
#include "game/simulation/WaitCreateNeedSystem.h"
#include "game/stations/Designer.h"

namespace {

// Writing draws as text lets counts, indices and clip names share one comparison.
struct DrawCase {
    const char* name;
    std::function<std::string()> draw;  // a run of draws, written out
};

std::string Repeat(int times, const std::function<std::string()>& one) {
    std::string out;
    for (int i = 0; i < times; ++i) out += one() + " ";
    return out;
}

// The draws of a fresh application whose source was seeded with `seed`.
std::string DrawWith(uint32_t seed, const DrawCase& c) {
    // The application must exist before seeding, as the seed goes to the current source, and it
    // ends with this call, so no state carries over to the next run.
    engine::Application app;
    engine::Random::Current().Seed(seed);
    return c.draw();
}

}  // namespace

// Every draw of the game comes from the application's seeded source: the same seed repeats it, another
// seed changes it.
TEST(SeededDraws, EachDrawFollowsTheApplicationsSeed) {
    const std::vector<DrawCase> cases = {
        {"food needs", [] {
             return Repeat(10, [] {
                 std::string out;
                 for (const auto& [type, count] : Project::GamePlay::Ecs::WaitCreateNeedSystem::GenerateFoodNeeds(
                          12, {ItemType::Hamburger, ItemType::Cola, ItemType::Fires}))
                     out += std::to_string(count) + ",";
                 return out;
             });
         }},
        {"designer index", [] { return Repeat(20, [] { return std::to_string(Designer::RandomIndex(1000)); }); }},
        {"utility generator", [] { return Repeat(20, [] { return std::to_string(VantoUtility::Random()()); }); }},
        {"animation clip", [] {
             // A hundred distinct names make it very unlikely that two seeds pick the same twenty
             // clips.
             std::vector<std::string> clips;
             for (int i = 0; i < 100; ++i) clips.push_back("clip" + std::to_string(i));
             const AnimClipInfo info("Idle", clips, 0);
             return Repeat(20, [&] { return info.GetRandomClip(); });
         }},
    };
    // Seed 5 runs twice and must match; seed 6 must differ, which is why the runs are long: a
    // single draw could coincide by chance.
    for (const DrawCase& c : cases) {
        const std::string first = DrawWith(5, c);
        EXPECT_EQ(DrawWith(5, c), first) << c.name;
        EXPECT_NE(DrawWith(6, c), first) << c.name;
    }
}
