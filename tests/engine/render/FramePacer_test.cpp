#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/FramePacer.h"

using engine::render::FramePacer;

namespace {

// A made-up machine: each step and each drawn frame costs this much wall time, and once, at
// `stallAt`, the clock jumps by `stall` (a dragged window, a debugger).
struct Machine {
    double stepCost = 0.001;
    double drawCost = 0.002;
    double stallAt = -1;
    double stall = 0;
};

struct Played {
    int steps = 0;
    int frames = 0;
    int longestRunWithoutFrame = 0;
    double waited = 0;        // wall seconds handed back to the machine
    int largestBurst = 0;     // steps run back to back without a wait, after the stall
};

// The window's loop over `wallSeconds` of a fake clock: wait for the step, run it, draw when told.
Played Play(FramePacer& pacer, double wallSeconds, const Machine& m) {
    Played p;
    double now = 100;  // any origin
    const double end = now + wallSeconds;
    bool stalled = false;
    int run = 0, burst = 0;
    while (now < end) {
        if (!stalled && m.stallAt >= 0 && now - 100 >= m.stallAt) {
            stalled = true;
            now += m.stall;
            burst = 0;
        }
        const double wait = pacer.WaitBeforeStep(now);
        EXPECT_GE(wait, 0);
        if (wait > 0) burst = 0;
        now += wait;
        p.waited += wait;
        now += m.stepCost;
        ++p.steps;
        ++run;
        if (stalled) p.largestBurst = std::max(p.largestBurst, ++burst);
        if (pacer.StepTaken(now)) {
            now += m.drawCost;
            ++p.frames;
            run = 0;
        }
        p.longestRunWithoutFrame = std::max(p.longestRunWithoutFrame, run);
    }
    return p;
}

}  // namespace

// Whatever the machine's frame rate, the steps keep to the wall clock and frames stay at or under
// the display's rate; the time not needed goes back to the machine as waits.
TEST(FramePacer, StepsKeepToTheWallClockAndFramesToTheDisplaysRate) {
    struct Case {
        const char* name;
        double step, displayHz;
        Machine machine;
        int minFrames, maxFrames;
    };
    const Case cases[] = {
        {"a quick machine at 60 steps a second", 1.0 / 60, 60, {}, 595, 601},
        {"steps four times the display's rate", 1.0 / 240, 60, {0.0002, 0.002}, 595, 601},
        {"a display of 144 Hz over 60 steps", 1.0 / 60, 144, {}, 595, 601},
        {"draws slower than a step (vsync at 30 Hz)", 1.0 / 60, 60, {0.001, 0.033}, 280, 300},
        {"a frame time of a thirtieth", 1.0 / 30, 60, {}, 298, 301},
        {"an unknown display rate", 1.0 / 60, 0, {}, 595, 601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer({.stepSeconds = c.step, .displayHz = c.displayHz});
        const Played p = Play(pacer, 10, c.machine);
        EXPECT_NEAR(p.steps * c.step, 10, 2 * c.step) << "game seconds in ten wall seconds";
        EXPECT_GE(p.frames, c.minFrames);
        EXPECT_LE(p.frames, c.maxFrames);
        const double busy = p.steps * c.machine.stepCost + p.frames * c.machine.drawCost;
        EXPECT_NEAR(p.waited, 10 - busy, 0.05) << "the rest of the time is waited, not spun";
    }
}

// A machine that cannot keep up, or a stall, leaves the game behind by the lost time: it never runs
// more than the allowed lag of steps back to back, and a frame is still drawn at least that often.
TEST(FramePacer, FallingBehindGivesUpTheLostTimeInsteadOfRacing) {
    {
        SCOPED_TRACE("steps dearer than their time");
        FramePacer pacer({.stepSeconds = 1.0 / 60, .displayHz = 60, .maxLagSeconds = 0.25});
        const Played p = Play(pacer, 10, {0.030, 0.002});
        EXPECT_NEAR(p.steps, 10 / 0.030, 10) << "as many steps as the machine can run";
        EXPECT_LE(p.longestRunWithoutFrame, 15) << "a frame at least every quarter second of steps";
        EXPECT_GT(p.frames, 10 / 0.25 / 2);
    }
    {
        SCOPED_TRACE("a five-second stall");
        FramePacer pacer({.stepSeconds = 1.0 / 60, .displayHz = 60, .maxLagSeconds = 0.25});
        const Played p = Play(pacer, 10, {0.001, 0.002, 3, 5});
        EXPECT_LE(p.largestBurst, 16) << "at most a quarter second of steps at once after it";
        EXPECT_NEAR(p.steps / 60.0, 5, 0.3) << "the stall's five seconds are lost, the rest kept";
    }
}

// The first step is due at once; a late wake-up shortens the next wait instead of pushing the whole
// schedule back.
TEST(FramePacer, TheScheduleIsAbsolute) {
    FramePacer pacer({.stepSeconds = 0.02, .displayHz = 50});
    EXPECT_EQ(pacer.WaitBeforeStep(7.0), 0);
    EXPECT_TRUE(pacer.StepTaken(7.001));
    EXPECT_NEAR(pacer.WaitBeforeStep(7.005), 0.015, 1e-9);
    // Woke 6 ms late for the step due at 7.02.
    EXPECT_TRUE(pacer.StepTaken(7.027));
    EXPECT_NEAR(pacer.WaitBeforeStep(7.028), 0.012, 1e-9) << "the step after is still due at 7.04";
}
