/*
 * Runs coroutine tasks through StartRoutine and moves them along with Application::Tick, checking
 * when each wait lets go and who sees the result, the error or the stop. Each test creates an
 * Application first, steps frames by hand and then looks at locals the coroutine wrote to. Those
 * locals mostly come in as parameters, because a coroutine frame keeps its parameters while
 * captures stay in the lambda object, here often a temporary gone after the StartRoutine
 * statement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"
#include "engine/task/Routines.h"

using namespace engine;

namespace {

Task<int> Immediate(int v) { co_return v; }

Task<int> AfterFrames(int frames, int v) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return v;
}

// Suspends for one frame before it throws, so the error comes out of a later Tick and not out of
// the StartRoutine call.
Task<void> Failing() {
    co_await NextFrame();
    throw std::runtime_error("step failed");
}

void Frames(Application& app, int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) app.Tick(dt);
}

}  // namespace

TEST(Routines, AwaitingAFinishedTaskCostsNoFrame) {
    Application app;
    int result = 0;
    StartRoutine([](int& out) -> Task<void> { out = co_await Immediate(7) + co_await Immediate(1); }(result));
    EXPECT_EQ(result, 8) << "completed inside Start, before any frame";
}

TEST(Routines, WaitsOnGameAndRealTime) {
    struct Case {
        bool real;
        float scale;
        int framesUntilDone;  // frames of 0.1 s for a 0.5 s wait
    };
    // At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so 0.5 s takes 10 frames; the real-time
    // wait needs 5 even at scale 0.
    for (Case c : {Case{false, 1, 5}, Case{true, 1, 5}, Case{false, 0.5f, 10}, Case{true, 0, 5}}) {
        Application app;
        Time::SetTimeScale(c.scale);
        bool done = false;
        StartRoutine([](bool& d, bool real) -> Task<void> {
            if (real)
                co_await WaitRealSeconds(0.5);
            else
                co_await WaitSeconds(0.5);
            d = true;
        }(done, c.real));
        int frames = 0;
        // The cap turns a wait that does not end into a failed check instead of a hang.
        while (!done && frames < 100) {
            app.Tick(0.1f);
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesUntilDone, 1) << "real " << c.real << " scale " << c.scale;
    }
    Application paused;
    Time::SetTimeScale(0);
    bool done = false;
    StartRoutine([](bool& d) -> Task<void> { co_await WaitSeconds(0.1); d = true; }(done));
    Frames(paused, 20);
    EXPECT_FALSE(done) << "game-time waits stand still at time scale 0";
}

TEST(Routines, WaitUntilTestsOncePerFrameAndPassesAtOnceWhenTrue) {
    Application app;
    int tests = 0;
    bool flag = false, done = false, immediate = false;
    StartRoutine([](int& t, bool& f, bool& d) -> Task<void> {
        // The predicate stays alive in the suspended frame and reads the test's own flag through
        // the reference parameter, so raising it shows at the next check.
        co_await WaitUntil([&] { ++t; return f; });
        d = true;
    }(tests, flag, done));
    StartRoutine([](bool& i) -> Task<void> { co_await WaitUntil([] { return true; }); i = true; }(immediate));
    EXPECT_TRUE(immediate);
    Frames(app, 3);
    EXPECT_EQ(tests, 4);  // once at the await, then once per frame
    flag = true;
    app.Tick(0.1f);
    EXPECT_TRUE(done);
}

TEST(Routines, ErrorsReachTheAwaiter) {
    Application app;
    std::string caught;
    StartRoutine([](std::string& c) -> Task<void> {
        try {
            co_await Failing();
        } catch (const std::exception& e) {
            c = e.what();
        }
    }(caught));
    Frames(app, 2);
    EXPECT_EQ(caught, "step failed");

    std::exception_ptr reported;
    // Nothing awaits this task, so its exception goes to the callback given to StartRoutine.
    StartRoutine(Failing(), [&](std::exception_ptr e) { reported = e; });
    Frames(app, 2);
    EXPECT_TRUE(reported);
}

TEST(Routines, OwnerRoutinesStopWhenDisabledOrDestroyed) {
    for (bool destroy : {false, true}) {
        Application app;
        struct Owner : Component {};
        SceneObject& o = SceneObject::Create("owner");
        Owner& owner = o.AddComponent<Owner>();
        auto counter = std::make_shared<int>(0);
        // The counter is a shared_ptr taken by value, so the coroutine frame co-owns it whatever
        // happens to the owner. The loop has no exit of its own; the stop has to come from the
        // owner.
        auto handle = StartRoutine(owner, [](std::shared_ptr<int> n) -> Task<void> {
            for (;;) {
                ++*n;
                co_await AfterFrames(1, 0);
            }
        }(counter));
        Frames(app, 3);
        EXPECT_GE(*counter, 3);
        int before = *counter;
        if (destroy) {
            SceneObject::Destroy(&o);
            app.Tick(0.1f);  // the object still runs until the end of the frame it was destroyed in
            before = *counter;
        } else {
            owner.SetEnabled(false);
        }
        Frames(app, 3);
        EXPECT_EQ(*counter, before) << (destroy ? "destroyed" : "disabled");
        EXPECT_FALSE(handle.IsRunning());
        if (!destroy) {
            owner.SetEnabled(true);
            Frames(app, 2);
            EXPECT_EQ(*counter, before) << "a stopped routine does not come back on re-enable";
        }
    }
}

TEST(Routines, NextFixedStepResumesInTheFixedStep) {
    Application app;
    std::vector<bool> inFixed;
    StartRoutine([](std::vector<bool>& v) -> Task<void> {
        co_await NextFixedStep();
        v.push_back(Time::InFixedStep());
        co_await NextFrame();
        v.push_back(Time::InFixedStep());
    }(inFixed));
    Frames(app, 2, 0.02f);
    EXPECT_EQ(inFixed, (std::vector<bool>{true, false}));
}

TEST(Routines, StopFromInsideAndValueResults) {
    Application app;
    RoutineHandle self;
    int steps = 0;
    self = StartRoutine([](RoutineHandle& h, int& s) -> Task<void> {
        s = co_await AfterFrames(2, 5);
        // The handle comes in by reference because it is assigned after StartRoutine returns; two
        // frames later it names this very routine. The wait below must not resume, or steps would
        // go from 5 to -1.
        h.Stop();
        co_await NextFrame();
        s = -1;
    }(self, steps));
    Frames(app, 5);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(self.IsRunning());
}

TEST(Routines, ResumeOrderFollowsPlacesInTheWaitList) {
    // A routine that resumes leaves its new waits in its own place; one still waiting keeps its place.
    // So B (every frame, started first) leads each frame, D (started by A) comes before A's next wait,
    // and when A and C are due together A goes first, though C's wait was registered earlier.
    Application app;
    std::vector<std::string> log;
    auto b = [](std::vector<std::string>& l) -> Task<void> {
        for (int i = 0; i < 6; ++i) {
            co_await NextFrame();
            l.push_back("B");
        }
    };
    auto d = [](std::vector<std::string>& l) -> Task<void> {
        co_await NextFrame();
        l.push_back("D");
    };
    // The routine reads d from this closure two frames after it starts, so the lambda must be a
    // named object that outlives it; a temporary would be gone by then.
    auto a = [d](std::vector<std::string>& l) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await WaitSeconds(0.5);
            l.push_back("A");
            if (i == 0) StartRoutine(d(l));
        }
    };
    auto c = [](std::vector<std::string>& l) -> Task<void> {
        for (int i = 0; i < 2; ++i) {
            co_await WaitSeconds(0.75);
            l.push_back("C");
        }
    };
    StartRoutine(b(log));
    StartRoutine(a(log));
    StartRoutine(c(log));
    // Quarter seconds are exact in binary, so A falls due on frames 2, 4 and 6 and C on frames 3
    // and 6. Frame by frame the log is B; B A; B D C; B A; B; B A C. D is started in frame 2, yet
    // its NextFrame ends in frame 3.
    Frames(app, 6, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "B", "A", "B", "D", "C", "B", "A", "B", "B", "A", "C"}));
}
