/*
 * Tests the helper functions through which game code creates entities and adds, changes or removes
 * their records. The fixture tests make an entity, call one or more helpers and then read the
 * world or the linked engine object to see what came of it. Several helpers are called twice in a
 * row, because a repeated call must leave the entity as a single call would. The last two tests
 * need no entity: they check the line and item queue records on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/ComponentCheckHelper.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;
using Project::Helper::AnimatorHelper;
using Project::Helper::EcsEntityHelper;
using Project::Helper::ComponentCheckHelper::CustomerStateHelper;

}  // namespace

// The second call hands back the link that is already on the object and adds neither an entity nor
// another component. Callers can therefore ask for an entity without knowing whether an earlier
// step made it.
TEST_F(SimulationTest, CreatingAnEntityTwiceOnOneObjectKeepsTheFirstLink) {
    engine::SceneObject& object = engine::SceneObject::Create("Storage");
    Project::GamePlay::Entity& first = EcsEntityHelper::CreateEntity(object);
    Project::GamePlay::Entity& second = EcsEntityHelper::CreateEntity(object);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(World().EntityCount(), 1);
    EXPECT_EQ(object.GetComponents<Project::GamePlay::Entity>().size(), 1u);
    EXPECT_EQ(EcsEntityHelper::GetEntity(object), &first);
}

TEST_F(SimulationTest, MissingRecordsAreReportedWithTheGameTypeName) {
    const int entity = World().NewEntity();
    // Runs one read and returns the text of what it throws. The fallback text matches no expected
    // message, so a read that throws nothing fails the comparison too.
    auto message = [&](auto read) {
        try {
            read();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string prefix = "Entity " + std::to_string(entity) + " does not have component of type ";
    EXPECT_EQ(message([&] { World().Get<Ecs::Eat>(entity); }), prefix + "Eat");
    EXPECT_EQ(message([&] { World().Get<Ecs::Transform>(entity); }), prefix + "Transform");
    // This read and the next go through helpers. The error passes out of the helper and names the
    // record it needed, here Pay and then Animator, so the text still tells what is missing.
    EXPECT_EQ(message([&] { CustomerStateHelper::IsPayDone(entity); }), prefix + "Pay");
    EXPECT_EQ(message([&] { Facade::AnimatorHelper::SetAnimator(entity, AnimatorHelper::IS_MOVING_HASH, true); }),
              prefix + "Animator");
    // Unlike IsPayDone, this helper does not throw when its record is missing. Once InLine exists,
    // the answer follows its atLineUpFirst flag.
    EXPECT_FALSE(CustomerStateHelper::AtCounterLineUpFirst(entity)) << "no InLine yet is a plain no";
    World().Add<Ecs::InLine>(entity).atLineUpFirst = true;
    EXPECT_TRUE(CustomerStateHelper::AtCounterLineUpFirst(entity));
}

// Two helpers share a name here. AnimatorHelper holds parameter hashes such as IS_MOVING_HASH,
// while Facade::AnimatorHelper takes an entity and works on the animator its record links to at
// the time of the call.
TEST_F(SimulationTest, AnimatorHelpersReachTheEntitysCurrentAnimator) {
    engine::SceneObject& model = engine::SceneObject::Create("Model");
    engine::SceneObject& skin = engine::SceneObject::Create("Skin");
    auto& oldAnimator = model.AddComponent<engine::Animator>();
    auto& newAnimator = skin.AddComponent<engine::Animator>();
    const int entity = World().NewEntity();
    World().Add<Ecs::Animator>(entity).animator.Reset(&oldAnimator);

    Facade::AnimatorHelper::SetNewAnimator(entity, &newAnimator);
    Facade::AnimatorHelper::SetAnimator(entity, AnimatorHelper::IS_MOVING_HASH, true);
    EXPECT_TRUE(newAnimator.GetBool("IsMoving"));
    // Null means the parameter was never written on the old animator, which says more than reading
    // false would: the write went through the replaced link alone.
    EXPECT_EQ(oldAnimator.TryGetParameter(AnimatorHelper::IS_MOVING_HASH), nullptr);

    Facade::AnimatorHelper::SetLayerWeight(entity, 2, 1);
    EXPECT_FLOAT_EQ(Facade::AnimatorHelper::GetLayerWeight(entity, 2), 1);
    // The weight is 1 and the next call asks for 0, so reading 1 afterwards shows that the call
    // had no effect on an inactive object. Code that must change a weight has to do it while the
    // animator is active.
    skin.SetActive(false);
    Facade::AnimatorHelper::SetLayerWeight(entity, 2, 0);
    EXPECT_FLOAT_EQ(newAnimator.GetLayerWeight(2), 1) << "an inactive animator keeps its weights";
}

TEST_F(SimulationTest, BonusPointsAddUpUntilAppliedAndAreIgnoredDuringTheBonusPhase) {
    const int player = World().NewEntity();
    // The first call creates BonusScoreAdd and the second adds to it: 0.1 + 0.25 = 0.35.
    Facade::BonusScoreHelper::AddBonusScore(player, 0.1f);
    Facade::BonusScoreHelper::AddBonusScore(player, 0.25f);
    EXPECT_FLOAT_EQ(World().Get<Ecs::BonusScoreAdd>(player).addValue, 0.35f);

    // Deleting the record plays the part of applying the points, and it leaves no old total to
    // confuse the last check. With IsBonus present, AddBonusScore must not even create the record.
    World().Delete<Ecs::BonusScoreAdd>(player);
    World().Add<Ecs::IsBonus>(player);
    Facade::BonusScoreHelper::AddBonusScore(player, 0.1f);
    EXPECT_FALSE(World().Has<Ecs::BonusScoreAdd>(player));
}

// A new counter entity has a line without customers, its points in the order they were passed, and
// an AddStoreItem record whose time is already 1.
TEST_F(SimulationTest, ACounterEntityHasItsLineAndRestockClockAndOneCashierAtMost) {
    engine::SceneObject& counter = engine::SceneObject::Create("Counter");
    engine::SceneObject& desk = engine::SceneObject::Create("Desk");
    engine::SceneObject& back = engine::SceneObject::Create("Back");
    const int entity =
        Facade::CounterHelper::CreateCounterEntity(counter, {1, 0, 2}, {&desk.GetTransform(), &back.GetTransform()});

    const Ecs::LineUp& line = World().Get<Ecs::LineUp>(entity);
    EXPECT_EQ(line.startPosition, (engine::Vec3{1, 0, 2}));
    ASSERT_EQ(line.linePoints.size(), 2u);
    EXPECT_EQ(line.linePoints[0].Get(), &desk.GetTransform());
    EXPECT_TRUE(line.CustomerIds.empty());
    EXPECT_FLOAT_EQ(World().Get<Ecs::AddStoreItem>(entity).time, 1);

    // Equal addresses show that the second call returns the existing cashier record rather than a
    // fresh one. Removing twice is allowed as well: the second call finds nothing to remove and
    // must not fail.
    Ecs::Cahsier& cashier = Facade::CounterHelper::AddCashierComponent(entity);
    EXPECT_EQ(&Facade::CounterHelper::AddCashierComponent(entity), &cashier);
    Facade::CounterHelper::RemoveCashierComponent(entity);
    Facade::CounterHelper::RemoveCashierComponent(entity);
    EXPECT_FALSE(World().Has<Ecs::Cahsier>(entity));
}

// The body and the path agent are not passed to AddWalkerComponents, which finds them on the
// walker, so both have to be on the object before the call. Movement is linked to the walker's own
// transform and turning to the RotateRoot child, so the model can turn without turning the walker
// itself.
TEST_F(SimulationTest, AWalkerTakesTheBodyAndPathAgentOfItsObject) {
    engine::SceneObject& walker = engine::SceneObject::Create("Investor");
    engine::SceneObject& root = engine::SceneObject::Create("RotateRoot", &walker);
    auto& body = walker.AddComponent<engine::Rigidbody>();
    auto& agent = walker.AddComponent<PathSeeker>();
    auto& animator = root.AddComponent<engine::Animator>();
    const int entity = EcsEntityHelper::CreateEntity(walker).entityId;

    Facade::WalkerHelper::AddWalkerComponents(entity, walker, 6, 180, &root.GetTransform(), &animator);

    EXPECT_FLOAT_EQ(World().Get<Ecs::Move>(entity).moveSpeed, 6);
    EXPECT_EQ(World().Get<Ecs::Transform>(entity).transform.Get(), &walker.GetTransform());
    const Ecs::Rotate& rotate = World().Get<Ecs::Rotate>(entity);
    // The argument 180 becomes the target angle. The turning speed must be 1080 although no such
    // value is passed in.
    EXPECT_FLOAT_EQ(rotate.rotateSpeed, 1080);
    EXPECT_FLOAT_EQ(rotate.targetDegree, 180);
    EXPECT_EQ(rotate.transform.Get(), &root.GetTransform());
    EXPECT_EQ(World().Get<Ecs::Rigidbody>(entity).rigidbody.Get(), &body);
    EXPECT_EQ(World().Get<Ecs::Seeker>(entity).seeker.Get(), &agent);
    EXPECT_EQ(World().Get<Ecs::Animator>(entity).animator.Get(), &animator);

    // The tick lets the destruction take effect. The Rotate record stays on the entity and only
    // its link reads as empty, so code that uses the record has to test the link first.
    engine::SceneObject::Destroy(&root);
    app.Tick(0.01f);
    EXPECT_FALSE(World().Get<Ecs::Rotate>(entity).transform) << "a destroyed transform reads as gone";
}

// Switching work on must drop what is left of an earlier job, here the three records added first,
// and start the loop at GoTakeing. A leftover target would otherwise be mixed into the new round.
TEST_F(SimulationTest, StaffWorkSwitchClearsTargetsAndSetsTheLoopState) {
    const int staff = World().NewEntity();
    World().Add<Ecs::TargetTable>(staff);
    World().Add<Ecs::NeedClean>(staff);
    World().Add<Ecs::TakeTrash>(staff);

    Facade::CleanerHelper::SetWork(staff, true);
    EXPECT_TRUE(World().Has<Ecs::CleanerWorking>(staff));
    EXPECT_TRUE(World().Has<Ecs::GoTakeing>(staff));
    EXPECT_FALSE(World().Has<Ecs::TargetTable>(staff) || World().Has<Ecs::NeedClean>(staff) ||
                 World().Has<Ecs::TakeTrash>(staff));

    Facade::CleanerHelper::SetWork(staff, false);
    EXPECT_FALSE(World().Has<Ecs::CleanerWorking>(staff));

    engine::SceneObject& chef = engine::SceneObject::Create("Chef");
    // The two null pointers are accepted. With the last flag true the new entity also carries
    // TableOrder, the 4 arrives as its move speed and the target angle starts at 0.
    const int orderTaker = Facade::CleanerHelper::CreateCleanerEntity(chef, 4, nullptr, nullptr, true);
    EXPECT_TRUE(World().Has<Ecs::TableOrder>(orderTaker));
    EXPECT_FLOAT_EQ(World().Get<Ecs::Move>(orderTaker).moveSpeed, 4);
    EXPECT_FLOAT_EQ(World().Get<Ecs::Rotate>(orderTaker).targetDegree, 0);
}

// The pose and the smoke are switched on first so that their stopping can be seen. The full state
// is reported twice, and the second call must neither fail on the OutputFull record that is
// already there nor undo the first.
TEST_F(SimulationTest, AFullProcessingTableStopsItsWorkPoseAndSmoke) {
    engine::SceneObject& table = engine::SceneObject::Create("Table");
    auto& animator = table.AddComponent<engine::Animator>();
    auto& smoke = table.AddComponent<engine::ParticleSystem>();
    smoke.Play();
    const int entity = World().NewEntity();
    World().Add<Ecs::Animator>(entity).animator.Reset(&animator);
    World().Add<Ecs::ProcessingTable>(entity).vfx_Smoke.Reset(&smoke);
    animator.SetBool("IsWorking", true);

    Facade::FullHelper::AddFullStorage(entity);
    Facade::FullHelper::AddFullStorage(entity);

    EXPECT_FALSE(animator.GetBool("IsWorking"));
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(World().Has<Ecs::OutputFull>(entity));
}

// The map is attached through a shared pointer and not copied: the 3 written into counts after
// AddSlotsDicComponent is read back through the record. AddCarrierComponent runs twice because it
// must accept an entity that already has the tag.
TEST_F(SimulationTest, CarrierCountsAreSharedAndItsTagsAreNotDoubled) {
    const int carrier = World().NewEntity();
    auto counts = std::make_shared<Ecs::SlotCountMap>();
    Facade::StorageHelper::AddSlotsDicComponent(carrier, counts);
    Facade::StorageHelper::AddCarrierComponent(carrier);
    Facade::StorageHelper::AddCarrierComponent(carrier);
    (*counts)[ItemType::Cola] = 3;
    EXPECT_EQ(World().Get<Ecs::SlotsDic>(carrier).slotsDic->at(ItemType::Cola), 3);
    EXPECT_TRUE(World().Has<Ecs::CarrierComponent>(carrier));
}

// Seven customers leave room and the eighth fills the line. Resizing is enough to set this up, as
// only the number of entries matters here and not the ids.
TEST(SimulationRecords, LineIsFullFromItsEighthCustomer) {
    Ecs::LineUp line;
    line.CustomerIds.resize(7);
    EXPECT_FALSE(line.IsLineFull());
    line.CustomerIds.resize(8);
    EXPECT_TRUE(line.IsLineFull());
    EXPECT_EQ(line.LineLength(), 8);
}

// An empty queue answers Give with null instead of failing, and a null passed to Recive is not
// stored. A null from Give can therefore only mean that nothing is waiting.
TEST(SimulationRecords, ItemQueueIgnoresEmptyObjectsAndGivesOldestFirst) {
    // This test has no fixture, so it makes its own Application before it creates scene objects,
    // and the objects are used only while it lives.
    engine::Application app;
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    Ecs::ItemRecive queue;
    EXPECT_EQ(queue.Give(), nullptr);
    queue.Recive(nullptr);
    EXPECT_TRUE(queue.IsEmpty());
    queue.Recive(&a);
    queue.Recive(&b);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Give(), &a);
    EXPECT_EQ(queue.Give(), &b);
    EXPECT_TRUE(queue.IsEmpty());
}
