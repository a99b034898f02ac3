/*
 * Plays out a player serving seated customers, and a player or a cleaner wiping a dirty table, on
 * a table built in code. Serving starts with PlayerStay on the table, takes items from the
 * player's front and back carriers, pays a tip for each moved item and ends with PlayerExit or
 * when nobody is hungry. Wiping starts on the clean zone and ends by cleaning the chairs and the
 * zone, with rewards for the player's wipe only. The behaviour runs on timers, so tests step a
 * fixed number of short frames and look just before and just after an expected moment. Cash,
 * tokens and bonus are compared as differences from a value read beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/Player.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalTableCleaning.h"
#include "game/stations/PlayerCarrier.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
namespace Ecs = Project::GamePlay::Ecs;

// At this step the 0.08 s between two served items is four frames and a wipe of one second is
// fifty.
constexpr float kFrame = 0.02f;

// A table with its serving behaviour and one wipeable zone with a bar, and the shipped player.
class TableServiceTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // With spawning paused, the customers at the tables are the ones that a test seats itself.
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        PlayerPrefs::SetInt("GameLevel", 1);
        player = &engine::Resources::Current().Instantiate("Prefabs/Player").GetComponent<Player>();
        // The bonus is read from a component on the player's entity, so the entity has to exist
        // before Bonus is called.
        player->CreateEntity();
        EventCenter::AddListener<>("Task_OnPlayerCleanTable", this, [this] { ++cleanTasks; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        EventCenter::RemoveListener<>("Task_OnPlayerCleanTable", this);
        CustomerTest::TearDown();
    }

    // The root stays inactive while parts and references are put together and is switched on once
    // the table is complete, followed by one frame for it to settle. Every call points zone and
    // cleaning at the newest table, so the helpers below read that one.
    EatInTable& MakeTable(int chairCount) {
        engine::SceneObject& root = engine::SceneObject::Create("Table");
        root.SetActive(false);
        auto& table = root.AddComponent<EatInTable>();
        table.playerTableOrderHandle.Reset(&root.AddComponent<PlayerTableOrderHandle>());
        engine::SceneObject& pileObject = engine::SceneObject::Create("Pile", &root);
        table.storage.Reset(&pileObject.AddComponent<EatInTableStorage>());
        for (int i = 0; i < chairCount; ++i) {
            engine::SceneObject& seat = engine::SceneObject::Create("Chair" + std::to_string(i), &root);
            auto& chair = seat.AddComponent<EatInChair>();
            chair.storageBasePoint.Reset(&engine::SceneObject::Create("Base", &seat));
            // Chairs are added in index order, so GetChair(i) is the chair made in step i.
            table.chairs.emplace_back(&chair);
        }
        engine::SceneObject& area = engine::SceneObject::Create("Zone", &root);
        zone = &area.AddComponent<CleanZone>();
        engine::SceneObject& barObject = engine::SceneObject::Create("Bar", &area);
        auto& bar = barObject.AddComponent<FillingObject>();
        bar.fill.Reset(&barObject.AddComponent<engine::Image>());
        bar.canvas.Reset(&barObject.AddComponent<engine::Canvas>());
        zone->fill.Reset(&bar);
        cleaning = &area.AddComponent<NormalTableCleaning>();
        cleaning->eatinTable.Reset(&table);
        cleaning->cleanZone.Reset(zone);
        table.cleanZones.emplace_back(zone);
        root.SetActive(true);
        Frames(1, kFrame);
        return table;
    }
    // Spawning gives an entity number, through which the customer is found. The order is set and
    // the customer marked as not yet fed before it joins the chair, because serving looks for a
    // seated customer who is still waiting.
    Customer_EatIn& Seat(EatInChair& chair, std::vector<std::pair<ItemType, int>> needs) {
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        Customer_EatIn& customer = *World().Get<Ecs::Customer>(e).customer.Get();
        customer.needDic = std::move(needs);
        World().GetOrAdd<Ecs::WaitFood>(e).isFullFillFood = false;
        chair.AddCustomer(customer);
        return customer;
    }
    void Load(PlayerCarrier& carrier, std::initializer_list<ItemType> types) {
        for (ItemType t : types) carrier.Store(&NewItem(t));
        // One frame for each item plus a spare one, so the carrier has taken in the whole load
        // before serving begins.
        Frames(static_cast<int>(types.size()) + 1, kFrame);
    }
    // Overwrites the shared config in place. The entry at index n - 1 is the base tip for a table
    // with n chairs.
    static void SetTips(std::vector<int> tips) {
        const_cast<std::vector<int>&>(Config::SundryConfig().TableTipsCashBase()) = std::move(tips);
    }
    float Bar() const { return zone->fill->fill->FillAmount(); }
    bool BarShown() const { return zone->fill->canvas->Enabled(); }
    float Bonus() {
        const auto* add = World().TryGet<Ecs::BonusScoreAdd>(player->EntityId());
        // The component may not exist before the first bonus, and that reads as 0.
        return add ? add->addValue : 0;
    }

    Player* player = nullptr;
    CleanZone* zone = nullptr;
    NormalTableCleaning* cleaning = nullptr;
    int cleanTasks = 0;
};

}  // namespace

TEST_F(TableServiceTest, ServingMovesOneItemPerOrderEntryAndPassEveryEightyMillisecondsWithATipEach) {
    // One chair uses the first entry, so each moved item pays 10 * 1.5 = 15.
    SetTips({10});
    player->recycleTrashMoney.SetBaseValue(1.5f);
    EatInTable& table = MakeTable(1);
    EatInChair& chair = *table.GetChair(0);
    Seat(chair, {{ItemType::Cola, 2}, {ItemType::Fires, 1}});
    // Cola is on the front carrier and Fires on the back one, so filling the order needs both.
    Load(*player->FrontCarrier, {ItemType::Cola, ItemType::Cola});
    Load(*player->backCarrier, {ItemType::Fires});
    const double before = Data::Currency().Cash();

    table.PlayerStay(*player);
    EXPECT_TRUE(table.playerTableOrderHandle->isPlayerOrdering);
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 1) << "the first item moves at once";
    EXPECT_EQ(chair.CountOf(ItemType::Fires), 0);
    // Three frames are 0.06 s, still inside the wait. The two after them bring it to 0.10 s, past
    // the 0.08 s at which the Fires moves.
    Frames(3, kFrame);
    EXPECT_EQ(chair.CountOf(ItemType::Fires), 0);
    Frames(2, kFrame);
    EXPECT_EQ(chair.CountOf(ItemType::Fires), 1) << "then the back carrier's Fires, 0.08 s later";
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 1) << "one item per order entry and pass";
    // Now 0.20 s have passed and the second Cola has not moved yet; at 0.30 s, after five more
    // frames, it has. Together the two checks enclose the start of the next pass.
    Frames(5, kFrame);
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 1) << "the pass ends with a wait of its own";
    Frames(5, kFrame);
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 2) << "the next pass serves the second Cola";
    EXPECT_EQ(player->FrontCarrier->CountOf(ItemType::Cola), 0);
    EXPECT_EQ(player->backCarrier->CountOf(ItemType::Fires), 0);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 3 * 15.0);

    // Nothing is left to hand over. Polling for another 0.4 s must not pay a tip, because tips
    // belong to moved items.
    Frames(20, kFrame);
    EXPECT_TRUE(table.playerTableOrderHandle->isPlayerOrdering) << "keeps polling while the customer waits";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 3 * 15.0);
}

TEST_F(TableServiceTest, TipIsTheTableTipsForTheChairCountTimesTheRecyclingStat) {
    SetTips({1, 2, 3, 10});
    player->recycleTrashMoney.SetBaseValue(1.5f);
    EatInTable& table = MakeTable(4);
    const double before = Data::Currency().Cash();
    // Called directly, without serving: four chairs pick the fourth entry, 10 * 1.5 = 15.
    PlayerTableOrderHandle::AddTips(*player, table.GetChairs());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 15.0);

    // The list now ends before the fourth entry. The total stays at the 15 from the first call.
    SetTips({1});
    PlayerTableOrderHandle::AddTips(*player, table.GetChairs());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 15.0) << "no column for four chairs pays nothing";
}

TEST_F(TableServiceTest, ServingEndsWithoutHungryCustomersAndStopsWhenThePlayerLeaves) {
    SetTips({5, 5});
    EatInTable& table = MakeTable(2);
    table.PlayerStay(*player);
    EXPECT_FALSE(table.playerTableOrderHandle->isPlayerOrdering) << "nobody to serve";

    EatInChair& chair = *table.GetChair(1);
    // The customer sits on the second chair, so serving has to pass over the empty first one.
    Seat(chair, {{ItemType::Cola, 3}});
    Load(*player->FrontCarrier, {ItemType::Cola, ItemType::Cola, ItemType::Cola});
    table.PlayerStay(*player);
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 1);
    table.PlayerExit();
    EXPECT_FALSE(table.playerTableOrderHandle->isPlayerOrdering);
    EXPECT_FALSE(table.IsPlayerInRange());
    // Without the exit, 0.4 s would be enough for further items at 0.08 s each, so a count still
    // at 1 shows that serving stopped.
    Frames(20, kFrame);
    EXPECT_EQ(chair.CountOf(ItemType::Cola), 1);
}

TEST_F(TableServiceTest, PlayerWipeFillsOverTheCleanTimeRestartsAfterLeavingAndPaysOnce) {
    Config::SundryConfig().playerAddBonusValue = 5;
    struct Case {
        bool skillsCostCash;
        int tokens;
    };
    // A finished wipe gives one token while skills are not paid for in cash, and none when they
    // are.
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.skillsCostCash);
        Config::SundryConfig().skillUpgradeCostMoney = c.skillsCostCash;
        // A new table is made for each case, but the player and its currency carry over. That is
        // why tokens and bonus are compared with values read here and cleanTasks is set back to 0.
        EatInTable& table = MakeTable(2);
        for (EatInChair* chair : table.GetChairs()) chair->SetChairState(ChairState::Dirty);
        Frames(1, kFrame);
        ASSERT_TRUE(zone->CanClean());
        const int tokens = Data::Currency().TokenCount();
        const float bonus = Bonus();
        cleanTasks = 0;

        zone->PlayerStay(1.0f);
        // 35 frames are 0.7 s of a one-second wipe, so the bar stands near 0.7.
        Frames(35, kFrame);
        EXPECT_NEAR(Bar(), 0.7f, 0.03f);
        // Leaving drops the progress but not the dirt: the bar goes to 0 and stays visible for the
        // next try.
        zone->PlayerExit();
        EXPECT_FLOAT_EQ(Bar(), 0.f);
        EXPECT_TRUE(BarShown());
        EXPECT_FALSE(cleaning->IsCleaning());

        zone->PlayerStay(1.0f);
        // After 0.9 s the zone is still dirty, whereas a wipe resumed from 0.7 would have ended
        // after 0.3 s. Eight more frames make 1.06 s and finish it.
        Frames(45, kFrame);
        EXPECT_TRUE(zone->Dirty()) << "a new wipe starts from 0";
        Frames(8, kFrame);
        EXPECT_FALSE(zone->Dirty());
        EXPECT_FALSE(zone->CanClean());
        EXPECT_FALSE(table.IsDirty());
        for (EatInChair* chair : table.GetChairs()) EXPECT_EQ(chair->GetChairState(), ChairState::Clean);
        EXPECT_FALSE(cleaning->IsCleaning());
        EXPECT_FALSE(zone->isPlayerCleaning);
        EXPECT_EQ(cleanTasks, 1);
        EXPECT_FLOAT_EQ(Bonus() - bonus, 5.f);
        EXPECT_EQ(Data::Currency().TokenCount() - tokens, c.tokens);

        zone->PlayerStay(1.0f);
        // 1.2 s is longer than a whole wipe, so a second reward would have shown up by now.
        Frames(60, kFrame);
        EXPECT_EQ(cleanTasks, 1) << "a clean zone starts no wipe";
    }
}

TEST_F(TableServiceTest, StaffWipeCleansChairsAndZoneAndFreesTheTableWithoutReward) {
    EatInTable& table = MakeTable(2);
    for (EatInChair* chair : table.GetChairs()) chair->SetChairState(ChairState::Dirty);
    Frames(1, kFrame);
    engine::SceneObject& cleaner = engine::SceneObject::Create("Cleaner");
    // Stands for the cleaner assigned to this table; finishing the wipe must clear the reference
    // so that the table is free again.
    table.serveAssistant.Reset(&cleaner);
    const int tokens = Data::Currency().TokenCount();
    const float bonus = Bonus();

    ASSERT_EQ(table.GetCleanableZone(), zone);
    zone->CharacterCleaning()->StartCleaning(0.5f);
    EXPECT_EQ(table.GetCleanableZone(), nullptr) << "a zone being wiped is not offered again";
    // PlayerExit cancels a wipe by the player, as the test above shows, but must leave one started
    // through CharacterCleaning running.
    zone->PlayerExit();
    EXPECT_TRUE(cleaning->IsCleaning()) << "the player walking by does not stop a cleaner";
    // 0.6 s, just past the cleaner's 0.5 s.
    Frames(30, kFrame);
    EXPECT_FALSE(table.IsDirty());
    for (EatInChair* chair : table.GetChairs()) EXPECT_EQ(chair->GetChairState(), ChairState::Clean);
    EXPECT_EQ(table.serveAssistant.Get(), nullptr);
    EXPECT_FALSE(cleaning->IsCleaning());
    EXPECT_EQ(cleanTasks, 0);
    EXPECT_EQ(Data::Currency().TokenCount(), tokens);
    EXPECT_FLOAT_EQ(Bonus(), bonus);
}
