/*
 * Pins the exact frames on which timed components finish, and what is left of an entity
 * afterwards. Components are put on entities, frames of 0.25 s are ticked unless a test gives
 * another length, and callbacks count or record when they run. The later tests turn to removal: an
 * entity, its link to a scene object and the pooled object must end together without harming
 * whatever reuses them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/Managers.h"
#include "game/framework/Poolable.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/FillingCorSystem.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/MoveHelper.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
using Project::Helper::EcsEntityHelper;

// Has no behaviour of its own; it marks the scene object as one that goes back to a pool.
struct PooledCustomer : engine::Component, IPool {};

class TimerSystemsTest : public SimulationTest {
protected:
    // The canvas starts hidden, so a visible bar later proves that something in the test showed
    // it.
    FillingObject& MakeBar() {
        engine::SceneObject& o = engine::SceneObject::Create("Bar");
        auto& bar = o.AddComponent<FillingObject>();
        bar.canvas.Reset(&o.AddComponent<engine::Canvas>());
        bar.fill.Reset(&o.AddComponent<engine::Image>());
        bar.canvas->SetEnabled(false);
        return bar;
    }
};

}  // namespace

TEST_F(TimerSystemsTest, ABarCompletesOnTheFirstFrameItsTimerExceedsTheFillTime) {
    struct Case {
        float fillTime, multiplier, dt;
        int completionFrame;
    };
    // Reaching the fill time exactly is not enough: the bar completes on the frame after.
    for (const Case& c : {Case{2, 2, 0.25f, 5}, Case{1, 1, 0.25f, 5}, Case{1, 1, 0.3f, 4}}) {
        SCOPED_TRACE(testing::Message() << c.fillTime << " s x" << c.multiplier << " at " << c.dt);
        FillingObject& bar = MakeBar();
        int entity = World().NewEntity();
        int calls = 0;
        Ecs::Fill& fill = World().Add<Ecs::Fill>(entity);
        fill.fillingObject.Reset(&bar);
        fill.fillTime = c.fillTime;
        fill.multiplier = c.multiplier;
        fill.callback = [&] { ++calls; };

        // With 2 s at double speed and 0.25 s frames, four frames bring the timer to 4 * 0.25 * 2
        // = 2, which equals the fill time and leaves the bar full but pending; the fifth completes
        // it. At 0.3 s, three frames give 0.9 of 1 and the fourth passes it.
        Frames(c.completionFrame - 1, c.dt);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(bar.canvas->Enabled());
        EXPECT_NEAR(bar.fill->FillAmount(), (c.completionFrame - 1) * c.dt * c.multiplier / c.fillTime, 1e-5);

        // One frame would complete the fill; the other two would expose a callback that runs
        // twice.
        Frames(3, c.dt);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(World().Has<Ecs::Fill>(entity));
        EXPECT_FALSE(bar.canvas->Enabled());
    }
}

TEST_F(TimerSystemsTest, ACallbackMayStartTheNextFillOnTheSameEntity) {
    FillingObject& bar = MakeBar();
    int entity = World().NewEntity();
    int rounds = 0;
    // Held in a named std::function and captured by reference so that the callback can call it
    // again. The finished Fill has to be removed before its callback runs: removed afterwards, it
    // would take the new one with it and rounds would stay at 1.
    std::function<void()> start = [&] {
        Ecs::Fill& f = World().Add<Ecs::Fill>(entity);
        f.fillingObject.Reset(&bar);
        f.fillTime = 0.2f;
        f.multiplier = 1;
        f.callback = [&] {
            if (++rounds < 2) start();
        };
    };
    start();
    // Each 0.2 s fill ends within one 0.25 s frame, so six frames leave time for a third round if
    // the count did not stop it at two.
    Frames(6);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(World().Has<Ecs::Fill>(entity));
}

TEST_F(TimerSystemsTest, AWorkCycleShowsAFullBarForOneFrameThenCompletes) {
    FillingObject& bar = MakeBar();
    int entity = World().NewEntity();
    int done = 0;
    // The Fill component is here to supply the bar; the length of the cycle comes from
    // ProcessingTime.
    World().Add<Ecs::Fill>(entity).fillingObject.Reset(&bar);
    World().Add<Ecs::ProcessingTime>(entity).time = 1;
    World().Add<Ecs::FillingCor>(entity).onFillingDone = [&] { ++done; };
    // Alone in its group: FillSystem would drive the same bar.
    auto group = std::make_unique<engine::ecs::Systems>(World());
    group->Add(std::make_unique<Ecs::FillingCorSystem>());
    group->Init();
    // Takes the place of the world's whole update group, so no other update system runs in this
    // test.
    foodWorld->updateSystems = std::move(group);
    bar.Show(true);

    // Four frames add up to exactly 1 s, which is not yet finished. The fifth marks the cycle
    // finished with a full bar, and the sixth calls back, removes both components and hides the
    // bar.
    Frames(4);
    EXPECT_FLOAT_EQ(World().Get<Ecs::FillingCor>(entity).acuProcesstingTime, 1.0f);
    EXPECT_FALSE(World().Get<Ecs::FillingCor>(entity).isFinished);
    Frames(1);
    EXPECT_TRUE(World().Get<Ecs::FillingCor>(entity).isFinished);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 1.0f);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(World().Has<Ecs::FillingCor>(entity));
    EXPECT_FALSE(World().Has<Ecs::ProcessingTime>(entity));
    EXPECT_FALSE(bar.canvas->Enabled());
}

TEST_F(TimerSystemsTest, AWorkCycleWithoutItsLengthIsReportedWithTheMissingTypeName) {
    int entity = World().NewEntity();
    World().Add<Ecs::FillingCor>(entity);
    Frames(3);
    // Compares the entire log, so three frames must leave one message, not one per frame.
    EXPECT_EQ(log->Texts(), std::vector<std::string>{"Entity " + std::to_string(entity) +
                                                     " does not have component of type ProcessingTime"});
}

TEST_F(TimerSystemsTest, ADelayedActionRunsItsTwoStepsOnTheFramesTheirDelaysHavePassed) {
    struct Case {
        float startDelay, endDelay;
        int actionFrame, callbackFrame;
    };
    // The two delays add up to 0.5 s in every case, so the callback falls on frame 3, the first
    // with more than 0.5 s elapsed. The action follows the first delay alone: 0.25 s is exceeded
    // on frame 2, and 0 already on frame 1.
    for (const Case& c : {Case{0.5f, 0, 3, 3}, Case{0, 0.5f, 1, 3}, Case{0.25f, 0.25f, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.startDelay << " then " << c.endDelay);
        int entity = World().NewEntity();
        std::vector<std::string> calls;
        int frame = 0;
        Project::Helper::EcsComponentHelper::CommonHelper::AddDelayAction(
            entity, c.startDelay, [&] { calls.push_back("action " + std::to_string(frame)); }, c.endDelay,
            [&] { calls.push_back("callback " + std::to_string(frame)); });
        // Counts with the outer variable that both lambdas captured, so each records the frame in
        // which it ran.
        for (frame = 1; frame <= 5; ++frame) Frames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"action " + std::to_string(c.actionFrame),
                                                   "callback " + std::to_string(c.callbackFrame)}));
        EXPECT_FALSE(World().Has<Ecs::DelayAction>(entity));
    }
}

TEST_F(TimerSystemsTest, ASecondDelayedActionIsRefusedAndThePendingOneStillCallsBack) {
    namespace Facade = Project::Helper::EcsComponentHelper;
    const int entity = World().NewEntity();
    int firstCallbacks = 0;
    // The end delay of 0.1 s keeps this action pending, as no frame runs before the second
    // request. A null action is accepted.
    Facade::CommonHelper::AddDelayAction(entity, 0, nullptr, 0.1f, [&] { ++firstCallbacks; });
    EXPECT_THROW(Facade::CommonHelper::AddDelayAction(entity, 0, nullptr, 0, nullptr), std::logic_error);
    World().Add<Ecs::MoveTo>(entity);
    EXPECT_THROW(Facade::MoveHelper::AddMoveTo(entity, {}, false, nullptr), std::logic_error) << "refused alike";
    Frames(10);
    EXPECT_EQ(firstCallbacks, 1);
}

TEST_F(TimerSystemsTest, AMarkedCustomerLosesItsLinkReturnsToItsPoolAndEndsOnTheNextFixedStep) {
    engine::SceneObject& customer = engine::SceneObject::Create("Customer");
    customer.AddComponent<PooledCustomer>();
    const int entity = EcsEntityHelper::CreateEntity(customer).entityId;
    // Taken while the entity lives; unlike the bare id, the handle still tells this entity from a
    // later one that gets the same id.
    const engine::ecs::EntityHandle handle = World().Handle(entity);
    World().Add<Ecs::Destroy>(entity);
    World().Add<Ecs::RemoveEntity>(entity).entityObject.Reset(&customer);
    World().Add<Ecs::DestroySceneObject>(entity).targetObject.Reset(&customer);

    app.Tick(0.01f);  // no fixed step yet
    EXPECT_TRUE(World().IsAlive(handle));

    // Together with the 0.01 s before, 0.03 s have now accumulated, enough for the fixed step that
    // carries out the removal.
    app.Tick(0.02f);
    EXPECT_FALSE(World().IsAlive(handle));
    EXPECT_EQ(EcsEntityHelper::GetEntity(customer), nullptr);
    ASSERT_NE(Managers::Pool().TryGetPool("Customer"), nullptr);
    EXPECT_EQ(Managers::Pool().TryGetPool("Customer")->Count(), 1u);
    EXPECT_FALSE(customer.ActiveSelf());

    // The pool hands back the very same object, so the checks below show that neither the old link
    // nor the old Destroy mark clings to it.
    engine::SceneObject* reused = Managers::Pool().GetSceneObject("Customer", nullptr);
    ASSERT_EQ(reused, &customer);
    const int next = EcsEntityHelper::CreateEntity(*reused).entityId;
    EXPECT_TRUE(World().IsAlive(next));
    EXPECT_FALSE(World().IsAlive(handle)) << "the reused id is a new entity";
    EXPECT_TRUE(World().Has<Ecs::Destroy>(next) == false);
}

TEST_F(TimerSystemsTest, ALinkRemovedThisFrameIsNotHandedBackToAReusedObject) {
    engine::SceneObject& customer = engine::SceneObject::Create("Customer");
    Project::GamePlay::Entity& old = EcsEntityHelper::CreateEntity(customer);
    const engine::ecs::EntityHandle oldHandle = World().Handle(old.entityId);
    World().DelEntity(old.entityId);
    // The link is removed and a new one created without a tick in between, the moment when the old
    // link could be mistaken for a usable one.
    EcsEntityHelper::RemoveEntity(customer);

    Project::GamePlay::Entity& fresh = EcsEntityHelper::CreateEntity(customer);
    EXPECT_NE(&fresh, &old);
    EXPECT_TRUE(World().IsAlive(World().Handle(fresh.entityId)));
    EXPECT_NE(World().Handle(fresh.entityId), oldHandle);
    // Once the frame has run, the lookup must still find the new link; clearing away the old one
    // must not take it along.
    app.Tick(0.01f);
    EXPECT_EQ(EcsEntityHelper::GetEntity(customer), &fresh);
}
