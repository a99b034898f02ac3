/*
 * Drives small object trees through Application::Tick and compares the hooks that ran, in order,
 * with a written-out list. In most tests the recorder components and the test body share one
 * HookLog, so that log shows the order across objects and phases. Objects come from a scene
 * builder or from the static SceneObject::Create, and each test constructs its Application first.
 * Where setup leaves entries of its own, log->clear() drops them before the step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/LifecycleRecorder.h"

using namespace engine;
using testsupport::HookLog;
using testsupport::LifecycleRecorder;

namespace {

// Builds a scene "A" with objects named by `names`, each carrying a recorder.
void InstallBuilder(Application& app, std::shared_ptr<HookLog> log, std::vector<std::string> names) {
    // The log and the names are captured by value because the builder is kept and run by later
    // loads, when this function's parameters are gone. The scene name goes into each object name,
    // so one list gives "a@S1" and then "a@S2", which the log can tell apart.
    app.Scenes().SetBuilder([log, names](Scene& scene) {
        for (auto& n : names) {
            auto object = std::make_unique<SceneObject>(n + "@" + scene.Name());
            object->AddComponent<LifecycleRecorder>(log);
            scene.AddRoot(std::move(object));
        }
    });
}

}  // namespace

TEST(Lifecycle, SceneLoadWakesEveryObjectBeforeAnyStarts) {
    Application app;
    auto log = std::make_shared<HookLog>();
    InstallBuilder(app, log, {"a", "b"});
    app.Scenes().LoadScene("S1");
    app.Tick(0.02f);
    // Awake and OnEnable run as a pair for one object before the next object wakes. Only Start
    // waits until the whole scene is awake, so a Start may rely on the Awake of every other object
    // in its scene.
    EXPECT_EQ(*log, (HookLog{"a@S1.Awake", "a@S1.OnEnable", "b@S1.Awake", "b@S1.OnEnable", "a@S1.Start",
                             "b@S1.Start"}));
}

TEST(Lifecycle, AsyncLoadReplacesScenesAndKeepsPersistentObjects) {
    Application app;
    auto log = std::make_shared<HookLog>();
    InstallBuilder(app, log, {"a"});
    app.Scenes().LoadScene("S1");
    SceneObject& keeper = SceneObject::Create("keeper");
    keeper.AddComponent<LifecycleRecorder>(log);
    // Without this mark the keeper would go away with S1. Its recorder writes to the same log, so
    // any teardown or second wake of it would show up in the final list.
    keeper.DontDestroyOnLoad();
    app.Tick(0.02f);
    log->clear();

    auto op = app.Scenes().LoadSceneAsync("S2");
    // Has to be cleared before the first Tick, while the load has not yet activated. The operation
    // then parks at progress 0.9 with isDone false, and three frames show that it stays there.
    op->allowSceneActivation = false;
    bool loadedNotice = false;
    app.Scenes().AddSceneLoadedListener([&](Scene& s) { loadedNotice = s.Name() == "S2"; });
    for (int i = 0; i < 3; ++i) app.Tick(0.02f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(SceneObject::Find("a@S1"), nullptr) << "old scene stays while activation is held";
    EXPECT_TRUE(log->empty());

    op->allowSceneActivation = true;
    app.Tick(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(loadedNotice);
    EXPECT_EQ(SceneObject::Find("a@S1"), nullptr);
    EXPECT_NE(SceneObject::Find("a@S2"), nullptr);
    EXPECT_NE(SceneObject::Find("keeper"), nullptr);
    // The old scene is torn down completely before the new one wakes, and the new objects also
    // reach Start within the activating frame. No keeper entry appears: it is neither disabled nor
    // woken again.
    EXPECT_EQ(*log, (HookLog{"a@S1.OnDisable", "a@S1.OnDestroy", "a@S2.Awake", "a@S2.OnEnable", "a@S2.Start"}));
}

TEST(Lifecycle, FailedBuildReportsErrorAndKeepsOldScene) {
    Application app;
    app.Scenes().SetBuilder([](Scene& scene) {
        // Throws before any root is added. The exception does not escape from Tick; its text ends
        // up in op->error.
        if (scene.Name() == "bad") throw std::runtime_error("missing file");
        scene.AddRoot(std::make_unique<SceneObject>("ok"));
    });
    app.Scenes().LoadScene("good");
    auto op = app.Scenes().LoadSceneAsync("bad");
    app.Tick(0.02f);
    // A failed load also counts as done, so a loop that waits for isDone ends. Success has to be
    // read from error.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->error, "missing file");
    EXPECT_NE(SceneObject::Find("ok"), nullptr);
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
    Application app;
    auto log = std::make_shared<HookLog>();
    SceneObject& parent = SceneObject::Create("p");
    SceneObject& child = SceneObject::Create("c", &parent);
    child.AddComponent<LifecycleRecorder>(log);
    // The plain references dangle once the frame that destroys the objects has ended, so only
    // these handles can be asked afterwards.
    Ref<SceneObject> parentRef(&parent), childRef(&child);
    app.Tick(0.02f);
    log->clear();

    // Update runs in both ticks below. The first destroys the target and sets the flag; in the
    // second the handle is already empty, and the early return keeps the flag from being
    // overwritten with false.
    struct DestroyInUpdate : Component {
        Ref<SceneObject> target;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            if (!target) return;
            SceneObject::Destroy(target.Get());
            sawTargetAfterDestroy = target && SceneObject::Find("c") != nullptr;
        }
    };
    auto& killer = SceneObject::Create("killer").AddComponent<DestroyInUpdate>();
    killer.target = parentRef;
    app.Tick(0.02f);  // starts the killer
    app.Tick(0.02f);
    EXPECT_TRUE(killer.sawTargetAfterDestroy) << "a destroyed object still answers until the frame ends";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Only the child carries a recorder, so these entries show that destroying the parent takes
    // the child along, each hook running once and OnDisable first.
    EXPECT_EQ(*log, (HookLog{"c.OnDisable", "c.OnDestroy"}));
}

TEST(Lifecycle, ActivityChangesDriveEnableAndDisable) {
    Application app;
    auto log = std::make_shared<HookLog>();
    SceneObject& root = SceneObject::Create("root");
    // Deactivated before the recorder is added below it; on an active parent the component would
    // wake and the log would not be empty.
    root.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &root);
    auto& rec = child.AddComponent<LifecycleRecorder>(log);
    EXPECT_TRUE(log->empty()) << "no wake while inactive in the hierarchy";
    // Traced through the list: this call gives Awake and OnEnable, the two SetEnabled calls give
    // OnDisable and OnEnable, and child.SetActive(false) gives the last OnDisable. Awake does not
    // repeat, and the Tick adds no Start because the child is inactive by then.
    root.SetActive(true);
    rec.SetEnabled(false);
    rec.SetEnabled(true);
    child.SetActive(false);
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable",
                             "child.OnDisable"}));
    child.SetActive(true);
    app.Tick(0.02f);
    EXPECT_EQ(log->back(), "child.Start") << "start waits until the component first runs";
}

TEST(Lifecycle, FrameOrderOfHooks) {
    Application app;
    auto log = std::make_shared<HookLog>();
    // The second argument makes the recorder log FixedUpdate, Update and LateUpdate too. Without
    // it only the wake, start and teardown hooks are logged, which keeps the other lists short.
    SceneObject::Create("o").AddComponent<LifecycleRecorder>(log, true);
    app.AddFrameHook(FramePhase::Routines, [&] { log->push_back("routines"); });
    app.AddFrameHook(FramePhase::EndOfFrame, [&] { log->push_back("end"); });
    // One frame of 0.02 makes exactly one fixed step, so FixedUpdate appears once.
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"o.Awake", "o.OnEnable", "o.Start", "o.FixedUpdate", "o.Update", "routines",
                             "o.LateUpdate", "end"}));
}

TEST(Lifecycle, FrameHooksAddedOrRemovedDuringAFrame) {
    Application app;
    HookLog log;
    // The hooks capture these by reference because an id is known only after AddFrameHook returns.
    // The update hook is registered before removedId has its value but reads it during the Tick.
    int selfId = 0, removedId = 0;
    bool firstUpdate = true;
    app.AddFrameHook(FramePhase::Update, [&] {
        log.push_back("update");
        // Without this guard every frame would add another pair of hooks and the second list would
        // grow.
        if (!firstUpdate) return;
        firstUpdate = false;
        // Added to its own phase while that pass runs: waits for the next frame. Added to a later
        // phase: runs in this frame's pass of it.
        app.AddFrameHook(FramePhase::Update, [&] { log.push_back("update added"); });
        app.AddFrameHook(FramePhase::EndOfFrame, [&] { log.push_back("end added"); });
        // Removing a hook of a later phase works within the same frame, so "removed" is in neither
        // list.
        app.RemoveFrameHook(removedId);
    });
    selfId = app.AddFrameHook(FramePhase::LateUpdate, [&] {
        log.push_back("late once");
        // A hook may remove itself while it runs: "late once" is in the first frame's list and
        // missing from the second.
        app.RemoveFrameHook(selfId);
    });
    removedId = app.AddFrameHook(FramePhase::EndOfFrame, [&] { log.push_back("removed"); });
    app.AddFrameHook(FramePhase::EndOfFrame, [&] { log.push_back("end"); });
    app.Tick(0.02f);
    EXPECT_EQ(log, (HookLog{"update", "late once", "end", "end added"}));
    log.clear();
    app.Tick(0.02f);
    EXPECT_EQ(log, (HookLog{"update", "update added", "end", "end added"}));
}

TEST(Lifecycle, ActiveOnlyLookups) {
    Application app;
    SceneObject& a = SceneObject::Create("Same");
    a.SetTag("T");
    a.SetActive(false);
    SceneObject& holder = SceneObject::Create("holder");
    SceneObject& b = SceneObject::Create("Same", &holder);
    b.SetTag("T");
    // The first object with this name and tag is inactive. It is passed over and the search goes
    // on, instead of ending with null.
    EXPECT_EQ(SceneObject::Find("Same"), &b);
    EXPECT_EQ(SceneObject::FindWithTag("T"), &b);
    // b itself stays set to active, but its parent is not. Lookups go by activity in the
    // hierarchy, so b disappears from them as well.
    holder.SetActive(false);
    EXPECT_EQ(SceneObject::Find("Same"), nullptr);
    EXPECT_EQ(SceneObject::FindAllWithTag("T").size(), 0u);
    EXPECT_EQ(SceneObject::Find("Sam"), nullptr) << "names match exactly";
}

TEST(Lifecycle, PooledReuseEmptiesGenerationHandlesOnly) {
    Application app;
    SceneObject& o = SceneObject::Create("pooled");
    Ref<SceneObject> plain(&o);
    Ref<SceneObject> tracked(&o, TrackGeneration::Yes);
    // The object stays alive, so the plain handle still holds. The tracked one belongs to the
    // generation it was made in and empties, as a handle to a pooled object's earlier use should.
    o.BumpGeneration();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(tracked);
}

TEST(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
    Application app;
    struct Thrower : Component {
        int updates = 0;
        void Update() override {
            // Counted before the throw, so a count of 2 shows that a component which threw in one
            // frame is still called in the next.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto& t = SceneObject::Create("t").AddComponent<Thrower>();
    auto log = std::make_shared<HookLog>();
    // Created after the thrower and therefore later in the Update pass. Its two Update entries
    // show that the exception ends one hook call and not the pass.
    SceneObject::Create("after").AddComponent<LifecycleRecorder>(log, true);
    app.Tick(0.02f);
    app.Tick(0.02f);
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(log->begin(), log->end(), "after.Update"), 2);
}

// The loop skips components whose hook is the default one; the rest keep the order they became live
// in, also after some leave and come back.
TEST(Lifecycle, LoopHooksReachOnlyTheComponentsThatHaveThemInLiveOrder) {
    Application app;
    auto log = std::make_shared<HookLog>();
    struct UpdateOnly : Component {
        std::shared_ptr<HookLog> log;
        void Update() override { log->push_back(Name() + ".Update"); }
    };
    struct FixedAndLate : Component {
        std::shared_ptr<HookLog> log;
        void FixedUpdate() override { log->push_back(Name() + ".FixedUpdate"); }
        void LateUpdate() override { log->push_back(Name() + ".LateUpdate"); }
    };
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<UpdateOnly>().log = log;
    // A plain Component overrides no loop hook and must leave the order of the others untouched.
    SceneObject::Create("idle").AddComponent<Component>();
    SceneObject::Create("b").AddComponent<FixedAndLate>().log = log;
    SceneObject& c = SceneObject::Create("c");
    c.AddComponent<UpdateOnly>().log = log;
    c.AddComponent<FixedAndLate>().log = log;

    // Grouped by phase first and by creation order within a phase. c carries both component types,
    // so it appears in all three phases.
    const HookLog frame{"b.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"};
    for (int i = 0; i < 2; ++i) {
        log->clear();
        app.Tick(0.02f);
        EXPECT_EQ(*log, frame) << "frame " << i;
    }
    // Switching off and on takes a out of the live order and puts it back at the end, so c.Update
    // now comes before a.Update while the other two phases keep their order.
    a.SetActive(false);
    a.SetActive(true);
    log->clear();
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"b.FixedUpdate", "c.FixedUpdate", "c.Update", "a.Update", "b.LateUpdate",
                             "c.LateUpdate"}));
}

TEST(Lifecycle, SleepingLoopHooksWakeInTheirPlace) {
    // A woken component is visited where it always stood: this pass if the pass has not reached that
    // place yet, the next one otherwise; after being re-enabled its place is at the end.
    Application app;
    auto log = std::make_shared<HookLog>();
    // An Update with nothing to do puts its own hook to sleep. Wake has to set busy as well as
    // wake the hook, or the next Update would go straight back to sleep without logging. After a
    // logged run the hook stays awake for one more silent Update, which then sleeps.
    struct Sleeper : Component {
        std::shared_ptr<HookLog> log;
        bool busy = false;
        void Wake() {
            busy = true;
            WakeLoopHook(1);
        }
        void Update() override {
            if (!busy) {
                SleepLoopHook(1);
                return;
            }
            log->push_back(Name() + ".Update");
            busy = false;
        }
    };
    struct Poker : Component {
        std::shared_ptr<HookLog> log;
        std::function<void()> once;
        void Update() override {
            log->push_back(Name() + ".Update");
            // The exchange empties once before the call, so the action runs in a single frame,
            // after this component's own log entry.
            if (auto f = std::exchange(once, nullptr)) f();
        }
    };
    auto& p = SceneObject::Create("p").AddComponent<Poker>();
    auto& x = SceneObject::Create("x").AddComponent<Sleeper>();
    auto& q = SceneObject::Create("q").AddComponent<Poker>();
    auto& y = SceneObject::Create("y").AddComponent<Sleeper>();
    p.log = x.log = q.log = y.log = log;
    // Both sleepers are visited with busy false, so they fall asleep and only the pokers log.
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"p.Update", "q.Update"}));

    q.once = [&] {
        x.Wake();
        y.Wake();
    };
    log->clear();
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"p.Update", "q.Update", "y.Update"})) << "x stands before q, y after it";
    log->clear();
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"p.Update", "x.Update", "q.Update"}));

    // Re-enabling moves x behind y, making the order p, q, y, x. p then wakes y in the middle of
    // the pass, and y still runs in this frame because its place lies ahead.
    x.Owner().SetActive(false);
    x.Owner().SetActive(true);
    x.Wake();
    p.once = [&] { y.Wake(); };
    log->clear();
    app.Tick(0.02f);
    EXPECT_EQ(*log, (HookLog{"p.Update", "q.Update", "y.Update", "x.Update"}));
}
