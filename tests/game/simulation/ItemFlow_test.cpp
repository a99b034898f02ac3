/*
 * Drives item carriers through simulated frames and checks how a stacked storage fills, hands
 * over, disposes of and drops its items. Each test posts requests on a carrier and then advances
 * frames, because the effect shows only once the systems have run; reading a count straight after
 * a post gives the old value. The systems work on components of the carrier's entity, so some
 * checks look for a request component there to see whether a queue was drained. The number of
 * frames between steps therefore matters as much as the calls themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "game/simulation/Components.h"
#include "game/stations/StorageItemMoveHandle.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
// At 0.02 s a frame, a flight of 0.15 s needs eight frames, and the waits of 10 and 12 frames
// below are sized to outlast it.
constexpr float kFrame = 0.02f;

}  // namespace

class ItemFlowTest : public StationsTest {};

TEST_F(ItemFlowTest, ItemsPostedTogetherArePlacedOnePerFrameAtTheStackedHeights) {
    Carrier& carrier = MakeCarrier("Carrier", 10);
    const std::vector<ItemType> types{ItemType::Cola, ItemType::Fires, ItemType::Hamburger, ItemType::Cola,
                                      ItemType::Fires};
    std::vector<engine::SceneObject*> posted;
    for (ItemType t : types) posted.push_back(&NewItem(t));
    for (auto* item : posted) carrier.Store(item);
    EXPECT_EQ(carrier.Count(), 0) << "nothing is placed before the systems run";

    // Sum of the heights of the items already placed: the first slot lies at 0 and each later one
    // starts where the item below it ends.
    float expectedHeight = 0;
    for (size_t frame = 0; frame < types.size(); ++frame) {
        Frames(1, kFrame);
        ASSERT_EQ(carrier.Count(), static_cast<int>(frame + 1));
        EXPECT_FLOAT_EQ(carrier.Slots()[frame]->initialLocalPos.y, expectedHeight);
        // coord.y is the position in the stack (0, 1, 2), whereas initialLocalPos.y is a height
        // that depends on the items underneath.
        EXPECT_EQ(carrier.Slots()[frame]->coord.y, static_cast<int>(frame));
        expectedHeight += posted[frame]->GetComponent<Item>().height;
    }
    EXPECT_EQ(carrier.CountOf(ItemType::Cola), 2);
    EXPECT_EQ(carrier.CountOf(ItemType::Hamburger), 1);
    EXPECT_FALSE(World().Has<Ecs::ItemRecive>(EntityOf(carrier))) << "the drained queue is removed";

    // Each flight takes 0.15 s and then rests one frame at the end before it lands.
    Frames(10, kFrame);
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_FALSE(carrier.Slots()[i]->isStill);
        // After landing, the item hangs under the base point, so its local height can be compared
        // directly with that of its slot.
        EXPECT_EQ(posted[i]->Parent(), &carrier.BasePoint().Owner());
        EXPECT_NEAR(posted[i]->GetTransform().LocalPosition().y, carrier.Slots()[i]->initialLocalPos.y, 1e-5);
    }
}

TEST_F(ItemFlowTest, AHandedOverItemIsPlacedOneFrameAfterItWasTaken) {
    Carrier& giver = MakeCarrier("Giver", 10);
    Carrier& receiver = MakeCarrier("Receiver", 10);
    engine::SceneObject& bottom = NewItem(ItemType::Cola);
    engine::SceneObject& top = NewItem(ItemType::Fires);
    giver.Store(&bottom);
    giver.Store(&top);
    // One item is placed per frame, so two stored items need two frames before the giver holds
    // both.
    Frames(2, kFrame);

    giver.WithdrawObjToOtherStorage(receiver);
    Frames(1, kFrame);
    EXPECT_EQ(giver.Count(), 1) << "taken off in the frame it was served";
    EXPECT_EQ(giver.CountOf(ItemType::Fires), 0);
    EXPECT_EQ(receiver.Count(), 0) << "waits one frame in the receiver's queue";
    Frames(1, kFrame);
    ASSERT_EQ(receiver.Count(), 1);
    // Comparing addresses shows that the very same object changed storage, not another item of the
    // same type.
    EXPECT_EQ(&receiver.Slots()[0]->item->Owner(), &top) << "the top item moves first";

    giver.WithdrawObjToOtherStorage(receiver);
    Frames(2, kFrame);
    EXPECT_TRUE(giver.IsEmpty());
    ASSERT_EQ(receiver.Count(), 2);
    EXPECT_EQ(&receiver.Slots()[1]->item->Owner(), &bottom);
}

TEST_F(ItemFlowTest, AHandOverToAnEndedReceiverReturnsTheItemToItsPool) {
    Carrier& giver = MakeCarrier("Giver", 10);
    Carrier& receiver = MakeCarrier("Receiver", 10);
    giver.Store(&NewItem(ItemType::Cola));
    Frames(2, kFrame);
    giver.WithdrawObjToOtherStorage(receiver);
    // The receiver ends and its id goes to a new entity before the request is served.
    const int oldId = EntityOf(receiver);
    World().DelEntity(oldId);
    const int reused = World().NewEntity();
    // The case rests on the id being handed out again; with a different id the checks on the new
    // owner would pass without proving anything.
    ASSERT_EQ(reused, oldId);

    Frames(1, kFrame);
    EXPECT_TRUE(giver.IsEmpty());
    EXPECT_FALSE(World().Has<Ecs::ItemRecive>(reused)) << "the new owner of the id receives nothing";
    EXPECT_EQ(Managers::Pool().TryGetPool("Cola")->Count(), 1u);
}

TEST_F(ItemFlowTest, DisposalEmptiesAtOnceAndMergedActionsRunWhenTheOneItemLands) {
    Carrier& carrier = MakeCarrier("Carrier", 10);
    engine::SceneObject& point = engine::SceneObject::Create("RecyclePoint");
    point.GetTransform().SetPosition({5, 0, 0});
    engine::SceneObject& lower = NewItem(ItemType::ColaTrash);
    engine::SceneObject& upper = NewItem(ItemType::FiresTrash);
    carrier.Store(&lower);
    carrier.Store(&upper);
    // Covers two placements and the flight of the second item, so both lie still before the
    // disposal is asked for.
    Frames(12, kFrame);

    int landed = 0;
    // The two callbacks add 1 and 10, so the final 11 proves that each ran exactly once; 1 or 10
    // would mean a lost callback and 22 a double run.
    carrier.RecycleWithdrawToTransform(point.GetTransform(), [&] { ++landed; });
    carrier.RecycleWithdrawToTransform(point.GetTransform(), [&] { landed += 10; });
    Frames(1, kFrame);
    EXPECT_EQ(carrier.Count(), 1) << "two merged posts move one item";
    EXPECT_EQ(landed, 0);

    Frames(10, kFrame);
    EXPECT_EQ(landed, 0) << "still flying after 0.2 s";
    // Together with the 11 frames before, this makes 26 frames or 0.52 s since the posts, enough
    // for the flight to end.
    Frames(15, kFrame);
    EXPECT_EQ(landed, 11);
    EXPECT_FALSE(upper.ActiveSelf()) << "parked in its pool on landing";
    EXPECT_TRUE(lower.ActiveSelf());
    EXPECT_FALSE(World().Has<Ecs::ItemGive>(EntityOf(carrier)));
    EXPECT_FALSE(World().Has<Ecs::ItemRecycle>(EntityOf(carrier)));
}

TEST_F(ItemFlowTest, EmptyingFreesSlotsCountsAndBaseChildrenButQueuedItemsStillArrive) {
    Carrier& carrier = MakeCarrier("Carrier", 10);
    carrier.Store(&NewItem(ItemType::Cola));
    carrier.Store(&NewItem(ItemType::Cola));
    Frames(12, kFrame);
    // A plain child that occupies no slot; the later child count of 0 shows that emptying clears
    // the base point itself, not just the slots.
    engine::SceneObject::Create("Leftover", &carrier.BasePoint().Owner());
    engine::SceneObject& inFlight = NewItem(ItemType::Hamburger);
    carrier.Store(&inFlight);
    Frames(1, kFrame);
    // Makes sure that the emptying below meets an item still on its way.
    ASSERT_TRUE(StorageItemMoveHandle::IsFlying(inFlight));

    engine::SceneObject& late = NewItem(ItemType::Fires);
    carrier.Clear();
    // Posted after Clear, yet it does not survive it, since the order in which the systems run
    // decides and not the order of the calls.
    carrier.Store(&late);
    Frames(1, kFrame);
    // Placing runs before emptying, so the item placed in this frame goes with the rest.
    EXPECT_TRUE(carrier.IsEmpty());
    EXPECT_TRUE(carrier.slotsDic->empty());
    Frames(1, kFrame);
    EXPECT_EQ(carrier.BasePoint().Owner().ChildCount(), 0u);
    EXPECT_FALSE(inFlight.ActiveSelf()) << "an item flying in is freed with its slot";

    carrier.Store(&NewItem(ItemType::Cola));
    Frames(1, kFrame);
    EXPECT_EQ(carrier.Count(), 1) << "the storage keeps working after it was emptied";
}

TEST_F(ItemFlowTest, CarryingPoseFollowsTheStackExceptWhileSwimmingOrRiding) {
    Carrier& carrier = MakeCarrier("Character", 10);
    auto& animator = carrier.Owner().AddComponent<engine::Animator>();
    const int entity = EntityOf(carrier);
    World().Add<Ecs::Animator>(entity).animator.Reset(&animator);
    Frames(1, kFrame);
    // Layer 1 carries the pose for holding items: its weight is 0 with an empty stack and 1 as
    // soon as one item is placed.
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0);

    carrier.Store(&NewItem(ItemType::Cola));
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1);

    for (auto tag : {0, 1}) {
        if (tag == 0) World().Add<Ecs::Swim>(entity);
        else World().Add<Ecs::Scooter>(entity);
        Frames(1, kFrame);
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0) << (tag == 0 ? "swimming" : "riding");
        // Removes whichever tag this round added, so that the second round tests riding alone.
        World().DeleteIfPresent<Ecs::Swim>(entity);
        World().DeleteIfPresent<Ecs::Scooter>(entity);
    }
}
