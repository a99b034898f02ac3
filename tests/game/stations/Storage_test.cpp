/*
 * Puts storages and carriers through storing, withdrawing, refilling, reinitialising and misuse,
 * and checks counts, slot positions and logged messages. Carrier contents change through the
 * simulation, so tests store first, then run frames, one for each stored item, before they read a
 * carrier. A normal storage counts an item at once, while it is still flying, and needs frames
 * only for the movement to finish. Stacked storages place items by the summed heights below them,
 * posed ones by a list of configured offsets, and the expected slot order differs between the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Sinks.h"
#include "game/framework/Data.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/stations/Designer.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/SingleStorageGroup.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// Fifty steps a second, so a run of 20 frames covers 0.4 s and one of 30 frames 0.6 s.
constexpr float kFrame = 0.02f;

bool Logged(const engine::MemorySink& log, const std::string& text) { return log.Contains(text); }

}  // namespace

class StorageTest : public StationsTest {
protected:
    // With poses above 0, pose i lies at x = i, so a slot's x tells which pose it took. With poses
    // at 0 the storage gets no config, which a stack does not need and which is the error case for
    // Config placement.
    NormalStorage& MakeNormalStorage(StorageItemPlaceType place, int capacity, int poses = 0) {
        engine::SceneObject& object = engine::SceneObject::Create("Shelf");
        auto& storage = object.AddComponent<NormalStorage>();
        storage.storagePlaceType = place;
        if (poses > 0) {
            auto config = std::make_shared<StorageConfig>();
            config->Capacity = poses;
            for (int i = 0; i < poses; ++i) config->offsets.push_back({{static_cast<float>(i), 0, 0}, {}});
            storage.storageConfig = config;
        }
        // Init has to follow the placement type and the config: under Config placement without a
        // config it logs an error and leaves maxCapacity at 0.
        storage.Init(ItemType::Cola, capacity);
        return storage;
    }
};

TEST_F(StorageTest, StoragesAreFullAtCapacityAndStayFullAboveItAfterALoweredCapacity) {
    Carrier& carrier = MakeCarrier("Carrier", 4);
    NormalStorage& stack = MakeNormalStorage(StorageItemPlaceType::Stack, 4);
    for (int i = 0; i < 4; ++i) {
        carrier.Store(&NewItem(ItemType::Cola));
        stack.Store(&NewItem(ItemType::Cola));
    }
    // Four frames let the carrier take in its four items, one a frame; the stack had counted its
    // own already.
    Frames(4, kFrame);
    struct Case {
        int capacity;
        bool full;
    };
    // Four items are held throughout. Capacity 5 leaves room, 4 is exactly full, and 3 lies below
    // the count, which a plain equality check between count and capacity would miss.
    for (Case c : {Case{5, false}, Case{4, true}, Case{3, true}}) {
        carrier.maxCapacity = c.capacity;
        stack.maxCapacity = c.capacity;
        EXPECT_EQ(carrier.IsFull(), c.full) << "carrier, capacity " << c.capacity;
        EXPECT_EQ(stack.IsFull(), c.full) << "stack, capacity " << c.capacity;
        EXPECT_FALSE(carrier.IsEmpty());
        EXPECT_FALSE(stack.IsEmpty());
    }
}

TEST_F(StorageTest, StackPlacementAddsTheHeightsOfTheItemsBelow) {
    NormalStorage& stack = MakeNormalStorage(StorageItemPlaceType::Stack, 10);
    // The rest heights are 0, then 0.3, then 0.3 + 0.3 = 0.6, and the whole stack is 0.6 + 0.5 =
    // 1.1 high. The odd 0.5 also marks the last item, so the withdrawal below can be seen to take
    // the top one.
    const float heights[] = {0.3f, 0.3f, 0.5f};
    for (float h : heights) {
        engine::SceneObject& item = NewItem(ItemType::Cola);
        item.GetComponent<Item>().height = h;
        stack.Store(&item);
    }
    // initialLocalPos is set when the item is stored, so the resting places can be read before any
    // frame has run.
    ASSERT_EQ(stack.Count(), 3) << "counted while still flying";
    EXPECT_FLOAT_EQ(stack.Slots()[0]->initialLocalPos.y, 0);
    EXPECT_FLOAT_EQ(stack.Slots()[1]->initialLocalPos.y, 0.3f);
    EXPECT_FLOAT_EQ(stack.Slots()[2]->initialLocalPos.y, 0.6f);
    EXPECT_FLOAT_EQ(stack.StackHeight(), 1.1f);

    // After 0.6 s the flights are over and each item's own transform must agree with its slot's
    // resting height.
    Frames(30, kFrame);
    for (auto& slot : stack.Slots()) {
        EXPECT_FALSE(slot->isStill);
        EXPECT_NEAR(slot->item->GetTransform().LocalPosition().y, slot->initialLocalPos.y, 1e-5);
    }
    engine::SceneObject* top = stack.Withdraw();
    ASSERT_NE(top, nullptr);
    EXPECT_FLOAT_EQ(top->GetComponent<Item>().height, 0.5f);
    EXPECT_EQ(stack.Count(), 2);
}

TEST_F(StorageTest, PosedStorageReusesEmptiedSlotsAndDestroysOnlyWhatItCannotHold) {
    NormalStorage& posed = MakeNormalStorage(StorageItemPlaceType::Config, 6, 6);
    posed.ResetAndSpawnItem(6);
    ASSERT_TRUE(posed.IsFull());
    // Empty every slot but 2 and 5.
    for (int i : {0, 1, 3, 4}) posed.Slots()[i]->item.Reset();
    // The item is remembered first because Withdraw clears the slot's reference. Slots 2 and 5 are
    // both filled and slot 2 is emptied, so a posed storage gives from the front of the list,
    // unlike a stack.
    Item* inSlot2 = posed.Slots()[2]->item.Get();
    EXPECT_EQ(posed.Withdraw(), &inSlot2->Owner());
    EXPECT_FALSE(posed.Slots()[2]->item);
    EXPECT_TRUE(posed.Slots()[5]->item);

    engine::SceneObject& refill = NewItem(ItemType::Cola);
    posed.Store(&refill);
    EXPECT_EQ(posed.Slots()[0]->item.Get(), &refill.GetComponent<Item>()) << "the first free slot in list order";

    // Slots 0 and 5 are filled at this point. Spawning 6 resets the storage to exactly six items
    // instead of adding to the two, so the extra one finds no free slot.
    posed.ResetAndSpawnItem(6);
    engine::SceneObject& extra = NewItem(ItemType::Cola);
    posed.Store(&extra);
    EXPECT_EQ(posed.Count(), 6);
    EXPECT_FALSE(extra.ActiveSelf()) << "a full posed storage consumes what it is given";
}

TEST_F(StorageTest, APosedStorageThatReportsRoomKeepsWhatItAccepts) {
    NormalStorage& posed = MakeNormalStorage(StorageItemPlaceType::Config, 5, 5);
    // Spawning two items makes only two slots although the capacity is 5. There is no empty slot
    // to reuse, so the next Store has to add a third one.
    posed.ResetAndSpawnItem(2);
    ASSERT_EQ(posed.Slots().size(), 2u);
    ASSERT_FALSE(posed.IsFull());
    engine::SceneObject& item = NewItem(ItemType::Cola);
    posed.Store(&item);
    EXPECT_EQ(posed.Count(), 3);
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_FLOAT_EQ(posed.Slots()[2]->initialLocalPos.x, 2) << "the slot takes the next pose";

    // Clearing must leave the storage able to accept items again, not just report room.
    posed.Clear();
    EXPECT_FALSE(posed.IsFull());
    engine::SceneObject& afterClear = NewItem(ItemType::Cola);
    posed.Store(&afterClear);
    EXPECT_EQ(posed.Count(), 1);
    EXPECT_TRUE(afterClear.ActiveSelf());
}

TEST_F(StorageTest, ReinitialisingAPosedStorageKeepsTheFillPatternInTheNewType) {
    NormalStorage& posed = MakeNormalStorage(StorageItemPlaceType::Config, 5, 5);
    // Items go into slots 0 to 3 and two are then taken out, which leaves filled, empty, empty,
    // filled, and no item at index 4.
    posed.ResetAndSpawnItem(4);
    posed.Slots()[1]->item.Reset();
    posed.Slots()[2]->item.Reset();
    // The second Init brings the slot list up to the capacity of 5 and puts Fires where Cola was.
    // Emptied slots stay empty, so the pattern survives the change of type.
    posed.Init(ItemType::Fires, 5);
    ASSERT_EQ(posed.Slots().size(), 5u);
    EXPECT_EQ(TypeAt(posed, 0), ItemType::Fires);
    EXPECT_EQ(TypeAt(posed, 3), ItemType::Fires);
    EXPECT_FALSE(posed.Slots()[1]->item);
    EXPECT_FLOAT_EQ(posed.Slots()[3]->item->GetTransform().LocalScale().x, 0) << "pops in";
    // The new items start at scale 0 and have grown to full size within 0.4 s.
    Frames(20, kFrame);
    EXPECT_FLOAT_EQ(posed.Slots()[3]->item->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(posed.IsInit());
}

TEST_F(StorageTest, MisusedStoragesLogAndChangeNothing) {
    // No poses are passed, so Init finds no config. The log checks match the message text
    // literally and must change together with it.
    NormalStorage& posed = MakeNormalStorage(StorageItemPlaceType::Config, 3);
    EXPECT_TRUE(Logged(*log, "没有拿到当前StorageConfig配置"));
    NormalStorage& stack = MakeNormalStorage(StorageItemPlaceType::Stack, 3);
    // Spawning a number of items is not offered for stack placement; the call logs and adds
    // nothing.
    stack.ResetAndSpawnItem(2);
    EXPECT_TRUE(Logged(*log, "还没有实现这个方法"));
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(posed.maxCapacity, 0);

    SingleStorageGroup& group = engine::SceneObject::Create("Group").AddComponent<SingleStorageGroup>();
    // A group without storages is full and empty at once, since it has neither room nor items.
    EXPECT_TRUE(group.IsFull());
    EXPECT_TRUE(group.IsEmpty());
    group.itemStorages.emplace_back(&stack);
    // Capacity 0 makes the empty stack count as full (0 items, 0 allowed), so the group has
    // nowhere to put the item.
    stack.maxCapacity = 0;
    engine::SceneObject& item = NewItem(ItemType::Cola);
    group.Store(&item, SingleStorageGroup::StorageMode::Random, 0);
    EXPECT_TRUE(Logged(*log, "所有存储已满，无法存放物品。"));
    EXPECT_EQ(group.Withdraw(SingleStorageGroup::StorageMode::Specific, -1), nullptr);
    EXPECT_TRUE(Logged(*log, "指定存储索引无效。"));
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(StorageTest, TypedWithdrawTakesTheTopmostOfTheTypeAndLowersTheSlotsAbove) {
    Carrier& carrier = MakeCarrier("Carrier", 10);
    // Bottom to top the carrier holds Cola, Fires, Cola. The upper two are kept by reference so
    // that the withdrawals can be checked by identity and not only by type.
    engine::SceneObject& fires = NewItem(ItemType::Fires);
    engine::SceneObject& topCola = NewItem(ItemType::Cola);
    carrier.Store(&NewItem(ItemType::Cola));
    carrier.Store(&fires);
    carrier.Store(&topCola);
    Frames(3, kFrame);
    int changes = 0;
    // Added after the three items have landed, so the sum holds withdrawals only: two successes
    // give -2 and the failed Hamburger request adds nothing.
    carrier.AddOnCountChange([&](int delta) { changes += delta; });

    const float topRestBefore = carrier.Slots()[2]->initialLocalPos.y;
    EXPECT_EQ(carrier.Withdraw(ItemType::Fires), &fires);
    ASSERT_EQ(carrier.Count(), 2);
    // Taking the middle item drops the one above by exactly the removed item's height and moves it
    // to coord.y 1.
    EXPECT_FLOAT_EQ(carrier.Slots()[1]->initialLocalPos.y, topRestBefore - fires.GetComponent<Item>().height);
    EXPECT_EQ(carrier.Slots()[1]->coord.y, 1);
    EXPECT_EQ(carrier.CountOf(ItemType::Cola), 2);
    EXPECT_EQ(carrier.CountOf(ItemType::Fires), 0);
    EXPECT_FALSE(carrier.slotsDic->count(ItemType::Fires)) << "a type at zero is removed";

    EXPECT_EQ(carrier.Withdraw(ItemType::Cola), &topCola);
    EXPECT_EQ(carrier.Withdraw(ItemType::Hamburger), nullptr);
    EXPECT_EQ(changes, -2);
    // One Cola is still stacked here, yet the call without a type returns null and logs. Items
    // leave a carrier through the typed overload.
    EXPECT_EQ(carrier.Withdraw(), nullptr);
    EXPECT_TRUE(Logged(*log, "Carrier Withdraw Func is EMPTY!"));
}

TEST_F(StorageTest, FrontAndBackCarriersKeepTheirOwnCountsAndCapacities) {
    auto& front = MakeCarrier<PlayerCarrier>("Player", 6);
    auto& back = MakeCarrier<PlayerCarrier>("Back", 3);
    // Counts belong to a carrier's entity, so two carriers on one player need separate entities to
    // keep their contents apart.
    EXPECT_NE(EntityOf(front), EntityOf(back));
    for (ItemType t : {ItemType::Cola, ItemType::Cola, ItemType::Fires}) front.Store(&NewItem(t));
    for (ItemType t : {ItemType::HamburgerTrash, ItemType::HamburgerTrash, ItemType::HamburgerTrash})
        back.Store(&NewItem(t));
    Frames(3, kFrame);
    EXPECT_EQ(front.Count(), 3);
    EXPECT_FALSE(front.IsFull());
    EXPECT_TRUE(back.IsFull());
    EXPECT_EQ(front.CountOf(ItemType::Cola), 2);
    EXPECT_EQ(front.CountOf(ItemType::HamburgerTrash), 0);
    EXPECT_EQ(back.CountOf(ItemType::HamburgerTrash), 3);

    EXPECT_NE(back.Withdraw(ItemType::HamburgerTrash), nullptr);
    // The record reads 1 after one withdrawal while two items are still carried, so it does not
    // mirror the stack.
    EXPECT_EQ(Data::ItemRecordData().GetItemCarryCount(ItemType::HamburgerTrash), 1);
    EXPECT_FALSE(back.IsFull());

    front.SetEnable(false);
    // A frame is run before the check because the carrier's contents are changed by the
    // simulation.
    Frames(1, kFrame);
    EXPECT_TRUE(front.IsEmpty()) << "disabling empties the carrier";
    EXPECT_FALSE(front.isEnabled);
}

TEST_F(StorageTest, TheFullLabelFollowsTheFullStateAboveTheStack) {
    auto& carrier = MakeCarrier<PlayerCarrier>("Carrier", 2);
    engine::SceneObject& label = engine::SceneObject::Create("Max", &carrier.Owner());
    // Only y follows the stack; the x given here must come through unchanged.
    label.GetTransform().SetLocalPosition({0.5f, 0, 0.25f});
    carrier.maxLabel.Reset(&label);
    carrier.Store(&NewItem(ItemType::Cola));
    carrier.Store(&NewItem(ItemType::Fires));
    // Two items reach the capacity of 2, but one frame takes in only the first, so the flag is
    // still down. It is up after three frames.
    Frames(1, kFrame);
    EXPECT_FALSE(carrier.isFullFlag);
    Frames(1, kFrame);
    Frames(1, kFrame);
    ASSERT_TRUE(carrier.isFullFlag);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().y, carrier.StackHeight() + 2);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 0.5f);
    // One item of two is left, and the label goes with the next frame.
    carrier.Withdraw(ItemType::Cola);
    Frames(1, kFrame);
    EXPECT_FALSE(label.ActiveSelf());
}

TEST(PlayerCarrierSound, WithdrawPitchRisesWithTheCountForGroupAOnly) {
    struct Case {
        int count;
        bool groupA;
        float pitch;
    };
    // The first two cases fit 0.8 plus 0.02 for each item. At 100 that would give 2.8, so the 2.0
    // shows an upper limit. Outside group A, a count of 10 gives 1.0.
    for (Case c : {Case{0, true, 0.8f}, Case{10, true, 1.0f}, Case{100, true, 2.0f}, Case{10, false, 1.0f}})
        EXPECT_FLOAT_EQ(PlayerCarrier::WithdrawPitch(c.count, c.groupA), c.pitch) << c.count << " " << c.groupA;
}
