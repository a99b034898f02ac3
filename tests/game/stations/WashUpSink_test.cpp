/*
 * Checks a sink that empties a player's carriers and pays for what it throws away. The fixture
 * puts a player with two carriers into the world, loads items into them, and calls the sink's
 * trigger methods directly, so no physics overlap is needed. From there the frames drive the
 * throws, and the tests read the results from three places: the carriers' contents, the currency
 * total and a counter fed by an event. Items have to be loaded before the player enters, because
 * loading itself runs frames in which an entered sink could already throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiTypes.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/SceneVariables.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/WashUpSink.h"
#include "game/ui/CollectPop.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

using EatInSystem::WashUpSink;
using RecycleType = EatInSystem::WashUpSink::RecycleType;

constexpr float kFrame = 0.02f;

// A player with a front and a back carrier, a sink beside it that it has walked into, and a count of
// the daily-task events.
class WashUpSinkTest : public StationsTest {
protected:
    // The base fixture is set up first, since the objects created here need its world. A base
    // value of 2 for recycleTrashMoney is the unit behind the payments expected below: two throws
    // give 4, three give 6.
    void SetUp() override {
        StationsTest::SetUp();
        engine::RegisterUiTypes();
        Config::LoadCFG();
        Data::LoadData();
        playerObject = &engine::SceneObject::Create("Player");
        playerObject->SetTag("Player");
        player = &playerObject->AddComponent<Player>();
        player->FrontCarrier.Reset(&MakeCarrier<PlayerCarrier>("Front", 10));
        player->backCarrier.Reset(&MakeCarrier<PlayerCarrier>("Back", 10));
        player->recycleTrashMoney.SetBaseValue(2);
        EventCenter::AddListener<>("Task_OnPlayerDropTrash", this, [this] { ++dropped; });
    }
    void TearDown() override {
        // The listener captures this, so it must go before the fixture does; a later event would
        // otherwise increment a counter in a destroyed object.
        EventCenter::RemoveListener<>("Task_OnPlayerDropTrash", this);
        StationsTest::TearDown();
    }

    PlayerCarrier& Front() { return *player->FrontCarrier; }
    PlayerCarrier& Back() { return *player->backCarrier; }
    // Stores one fresh item per listed type, in list order, then runs two frames so the carrier
    // has had time to settle before a test acts on it. The rv flag is set before Store, so the
    // carrier never holds an item with the wrong flag.
    void Load(PlayerCarrier& carrier, std::initializer_list<ItemType> types, bool rv = false) {
        for (ItemType t : types) {
            engine::SceneObject& item = NewItem(t);
            item.GetComponent<Item>().isRvItem = rv;
            carrier.Store(&item);
        }
        Frames(2, kFrame);
    }
    // Builds a new sink on each call and leaves earlier ones in the scene. A test that loops over
    // cases must therefore take the player out of the old sink before loading for the next.
    WashUpSink& Sink(RecycleType type, bool needLock = false) {
        engine::SceneObject& object = engine::SceneObject::Create("WashUpSink");
        object.GetTransform().SetPosition({50, 0, 0});
        engine::SceneObject& point = engine::SceneObject::Create("RecyclePoint", &object);
        auto& sink = object.AddComponent<WashUpSink>();
        sink.recyclePoint.Reset(&point);
        sink.recycleType = type;
        sink.needLock = needLock;
        return sink;
    }
    // Adds another collider to the player at each call. The exits below also pass a new one, so
    // the sink has to recognise the player by its object and not by a remembered collider.
    void Enter(WashUpSink& sink) { sink.OnTriggerEnter(playerObject->AddComponent<engine::BoxCollider>()); }
    double Cash() { return Data::Currency().Cash(); }

    engine::SceneObject* playerObject = nullptr;
    Player* player = nullptr;
    int dropped = 0;
};

// Two front items and one back item need two intervals. The first takes one from each carrier, 2 x
// 2 = 4; the second finds the back carrier empty and takes the last front item, bringing the total
// to 6.
TEST_F(WashUpSinkTest, AllCarrierThrowsOneFromEachCarrierPerIntervalAndPaysEachThrow) {
    Load(Front(), {ItemType::ColaTrash, ItemType::ColaTrash});
    Load(Back(), {ItemType::DirtyDish});
    WashUpSink& sink = Sink(RecycleType::AllCarrier);
    const double before = Cash();
    Enter(sink);

    // The timer has run out, so the first interval throws in the first frame.
    Frames(1, kFrame);
    EXPECT_EQ(dropped, 2);
    EXPECT_DOUBLE_EQ(Cash() - before, 4);
    // Five frames are 0.1 s, long enough for one more interval.
    Frames(5, kFrame);
    EXPECT_EQ(dropped, 3) << "the second interval throws the last front item";
    EXPECT_DOUBLE_EQ(Cash() - before, 6);
    Frames(30, kFrame);
    EXPECT_EQ(dropped, 3) << "empty carriers are not paid";
    EXPECT_TRUE(Front().IsEmpty());
    EXPECT_TRUE(Back().IsEmpty());
    EXPECT_EQ(Managers::Pool().TryGetPool("ColaTrash")->Count(), 2u) << "thrown items go back to their pool";
}

// Both the item type and the rv flag vary here, and the flag alone changes the pay: 2 normally, 2
// x (1 + 0.5) = 3 when raised. A Hamburger shows that the pay is not limited to trash types.
TEST_F(WashUpSinkTest, EveryItemPaysTheTrashValueAndRewardedVideoItemsPayTheRaisedValue) {
    Config::SundryConfig().rvTableTrashIncreasePercent = 0.5f;
    struct Case {
        ItemType type;
        bool rv;
        double paid;
        const char* pop;
    };
    for (Case c : {Case{ItemType::ColaTrash, false, 2, "+2"}, Case{ItemType::ColaTrash, true, 3, "+3"},
                   Case{ItemType::Hamburger, false, 2, "+2"}, Case{ItemType::DirtyDish, true, 3, "+3"}}) {
        Load(Front(), {c.type}, c.rv);
        const double before = Cash();
        WashUpSink& sink = Sink(RecycleType::FrontCarrier);
        // Called directly, without entering, so payment and pop are checked before a frame passes.
        // The frames further down let the item leave the carrier before the next case loads it.
        sink.RecyclePlayerCarrier(*player);
        EXPECT_DOUBLE_EQ(Cash() - before, c.paid) << ItemTypeName(c.type) << " rv " << c.rv;
        const auto pops = engine::SceneObject::FindObjectsOfType<CollectPop>();
        ASSERT_FALSE(pops.empty());
        EXPECT_EQ(pops.back()->content, c.pop);
        Frames(3, kFrame);
        EXPECT_TRUE(Front().IsEmpty());
    }
}

// The three cases separate the lock from the need for it. With needLock false the sink throws
// although it is still locked and its visual is hidden.
TEST_F(WashUpSinkTest, ALockedSinkWorksOnlyWithoutNeedLockOrOnceUnlocked) {
    struct Case {
        bool needLock;
        bool unlocked;
        bool throws;
    };
    for (Case c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
        Load(Front(), {ItemType::ColaTrash});
        WashUpSink& sink = Sink(RecycleType::FrontCarrier, c.needLock);
        engine::SceneObject& look = engine::SceneObject::Create("Visual", &sink.Owner());
        sink.visiable.Reset(&look);
        sink.SetUnlock(c.unlocked);
        EXPECT_EQ(look.ActiveSelf(), c.unlocked);
        Enter(sink);
        Frames(10, kFrame);
        EXPECT_EQ(Front().IsEmpty(), c.throws) << "needLock " << c.needLock << " unlocked " << c.unlocked;
        EXPECT_EQ(dropped, c.throws ? 1 : 0);
        // The clean-up order matters: leaving stops this sink from taking the next case's item,
        // Clear removes an item that a locked sink left behind, and dropped is reset last so
        // nothing from the two frames is carried over.
        sink.OnTriggerExit(playerObject->AddComponent<engine::BoxCollider>());
        Front().Clear();
        Frames(2, kFrame);
        dropped = 0;
    }
}

// Both carriers start with two items, so two drops must all have come from the chosen one. Twenty
// frames, 0.4 s, leave time for both throws and would also expose a wrong throw from the other
// carrier.
TEST_F(WashUpSinkTest, ASingleCarrierSinkLeavesTheOtherCarrierUntouched) {
    struct Case {
        RecycleType type;
        bool frontEmptied;
        bool backEmptied;
    };
    for (Case c : {Case{RecycleType::FrontCarrier, true, false}, Case{RecycleType::BackCarrier, false, true}}) {
        Load(Front(), {ItemType::ColaTrash, ItemType::ColaTrash});
        Load(Back(), {ItemType::DirtyDish, ItemType::DirtyDish});
        WashUpSink& sink = Sink(c.type);
        Enter(sink);
        Frames(20, kFrame);
        EXPECT_EQ(Front().IsEmpty(), c.frontEmptied);
        EXPECT_EQ(Front().Count(), c.frontEmptied ? 0 : 2);
        EXPECT_EQ(Back().Count(), c.backEmptied ? 0 : 2);
        EXPECT_EQ(dropped, 2);
        sink.OnTriggerExit(playerObject->AddComponent<engine::BoxCollider>());
        Front().Clear();
        Back().Clear();
        Frames(2, kFrame);
        dropped = 0;
    }
}

// The stranger has the right tag but another name, and ten frames take nothing from the three
// items. The player then enters for a single frame, which costs one item, and the twenty frames
// after the exit must leave the other two.
TEST_F(WashUpSinkTest, OnlyTheObjectNamedPlayerStartsTheThrowsAndLeavingStopsThem) {
    Load(Front(), {ItemType::ColaTrash, ItemType::ColaTrash, ItemType::ColaTrash});
    WashUpSink& sink = Sink(RecycleType::FrontCarrier);
    engine::SceneObject& stranger = engine::SceneObject::Create("Customer");
    stranger.SetTag("Player");
    sink.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
    Frames(10, kFrame);
    EXPECT_EQ(Front().Count(), 3) << "the name is compared, not the tag";

    Enter(sink);
    Frames(1, kFrame);
    sink.OnTriggerExit(playerObject->AddComponent<engine::BoxCollider>());
    Frames(20, kFrame);
    EXPECT_EQ(Front().Count(), 2);
    EXPECT_EQ(dropped, 1);
}

// Sink1 sits a level deeper than Sink2 but comes first, because its parent Zone was created before
// Sink2. The two sinks left out cover an inactive object and one outside SceneProps.
TEST_F(WashUpSinkTest, TheRegistryListsTheActiveSinksUnderTheScenePropsInSceneOrder) {
    engine::SceneObject& props = engine::SceneObject::Create("SceneProps");
    engine::SceneObject& zone = engine::SceneObject::Create("Zone", &props);
    auto add = [](engine::SceneObject& parent, const char* name, bool active) -> WashUpSink& {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        o.SetActive(active);
        return o.AddComponent<WashUpSink>();
    };
    WashUpSink& first = add(zone, "Sink1", true);
    add(props, "Hidden", false);
    WashUpSink& second = add(props, "Sink2", true);
    engine::SceneObject::Create("Elsewhere").AddComponent<WashUpSink>();
    auto& registry = engine::SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
    // Assigned after the component was added, so the sinks have to be gathered later than that.
    registry.SceneProps.Reset(&props);
    Frames(1, kFrame);
    EXPECT_EQ(registry.WashUpSinks(), (std::vector<WashUpSink*>{&first, &second}));
}

}  // namespace
