/*
 * Tests the searches that pick chairs for customers, and sinks, tables and storages for staff, as
 * well as the food lists that orders are drawn from. Each test first places areas with their
 * tables, sinks or storages under one root object, then starts the level, which hands that root to
 * the registry, and only then asks its questions. After that the tests change one condition at a
 * time, such as a claim, a lock or a dirty flag, and ask again, so a changed answer has one cause.
 */
#include <set>
#include <string>
#include <vector>

#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/WashUpSink.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using EatInSystem::ChairState;
using EatInSystem::EatInChair;
using EatInSystem::EatInTable;
using EatInSystem::WashUpSink;
using Q = CustomerManager;

// A level registry over areas whose tables, sinks and storages are placed by each test.
class CustomerQueriesTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        manager = &engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>();
        // Spawning is paused so that the customers in a test are the ones it creates itself.
        manager->PauseSpawn(true);
        props = &engine::SceneObject::Create("SceneProps");
        // The searches measure distance from this transform. It is left where it was created, so
        // the positions given to the helpers act as offsets from it.
        asker = &engine::SceneObject::Create("Asker").GetTransform();
    }

    AreaProp& AddArea(Area area) {
        auto& prop = engine::SceneObject::Create(AreaName(area), props).AddComponent<AreaProp>();
        prop.area = area;
        return prop;
    }
    // A clean, built table; staff stand at its cleaner point.
    EatInTable& AddTable(AreaProp& area, engine::Vec3 cleanerPoint = {}, int chairCount = 1) {
        engine::SceneObject& object = engine::SceneObject::Create("Table", &area.Owner());
        // The object stays inactive while its storage, visible part, cleaner point and chairs are
        // attached, so nothing that runs on activation meets a half-built table.
        object.SetActive(false);
        auto& table = object.AddComponent<EatInTable>();
        auto& pile = engine::SceneObject::Create("Pile", &object).AddComponent<EatInSystem::EatInTableStorage>();
        pile.maxCapacity = 20;
        table.storage.Reset(&pile);
        engine::SceneObject& shown = engine::SceneObject::Create("Visible", &object);
        table.tableVisiable.Reset(&shown);
        engine::SceneObject& point = engine::SceneObject::Create("CleanerPoint", &object);
        point.GetTransform().SetPosition(cleanerPoint);
        table.cleanerTrans.Reset(&point);
        for (int i = 0; i < chairCount; ++i)
            table.chairs.emplace_back(
                &engine::SceneObject::Create("Chair" + std::to_string(i), &object).AddComponent<EatInChair>());
        object.SetActive(true);
        // Comes last because the chairs and the visible part have to be in place before the table
        // is put into its clean state.
        table.InitCleanTable();
        return table;
    }
    WashUpSink& AddSink(engine::Vec3 cleanerPoint, bool active = true) {
        engine::SceneObject& object = engine::SceneObject::Create("Sink", props);
        // Sinks hang directly under the root, not under an area, and their search takes no area
        // either.
        auto& sink = object.AddComponent<WashUpSink>();
        sink.needLock = !active;
        engine::SceneObject& point = engine::SceneObject::Create("CleanerPoint", &object);
        point.GetTransform().SetPosition(cleanerPoint);
        sink.cleanerPoint.Reset(&point);
        return sink;
    }
    NormalStorage& AddStorage(AreaProp& area, ItemType type, int items, engine::Vec3 assistPoint = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("Storage", &area.Owner());
        auto& storage = object.AddComponent<NormalStorage>();
        // Every storage has room for three items, so a count of 0 is empty, 1 leaves room and 3 is
        // full.
        storage.Init(type, 3);
        // Both directions are opened here; a test closes one by clearing its flag after the level
        // has started.
        storage.canGet = storage.canPut = true;
        engine::SceneObject& point = engine::SceneObject::Create("Assist", &object);
        point.GetTransform().SetPosition(assistPoint);
        storage.assistantPoint.Reset(&point);
        for (int i = 0; i < items; ++i) storage.Store(&NewItem(type));
        return storage;
    }
    void StartLevel() {
        auto& registry = engine::SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
        // The root is set before the frame runs, so the registry has it in its first update. Tests
        // call this after placing their objects and before their first query.
        registry.SceneProps.Reset(props);
        Frames(1);
    }
    // Dirty with trash on the pile.
    static void MakeDirty(EatInTable& table, int trash) {
        // With a trash count of 0 the table is only dirty, which makes it ready for wiping
        // straight away.
        table.isDirty = true;
        for (int i = 0; i < trash; ++i) table.storage->Store(&NewItem(ItemType::DirtyDish));
    }
    // A customer seated at the table's first chair, waiting for its food.
    void SeatHungryCustomer(EatInTable& table) {
        // A spawned customer is not yet waiting for food, so the record is added by hand and the
        // customer is put on the chair without walking through the earlier states. The table needs
        // at least one chair.
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        World().Add<WaitFood>(e);
        table.GetChairs()[0]->AddCustomer(*World().Get<Customer>(e).customer.Get());
    }
    // The search takes a pointer so that it can tell a missing list from an empty one. The list
    // lives in the parameter, so the pointer is valid for the whole call.
    EatInChair* CleanChair(std::vector<Area> areas, Area& area) { return Q::GetAvailableCleanChair(&areas, area); }

    CustomerManager* manager = nullptr;
    engine::SceneObject* props = nullptr;
    engine::Transform* asker = nullptr;
};

// [SECTION] seats

TEST_F(CustomerQueriesTest, TheFirstListedAreaWithACleanChairOnACleanActiveTableWins) {
    AreaProp& one = AddArea(Area::Area1);
    AreaProp& two = AddArea(Area::Area2);
    EatInTable& dirty = AddTable(one);
    EatInTable& hidden = AddTable(one);
    EatInTable& full = AddTable(one);
    EatInTable& free = AddTable(one);
    EatInTable& other = AddTable(two);
    StartLevel();
    // Three tables are ruled out in three ways: a dirty table, a hidden one and a dirty chair on a
    // clean table. That leaves the fourth as the only choice in Area1.
    dirty.isDirty = true;
    hidden.tableVisiable->SetActive(false);
    full.GetChairs()[0]->SetChairState(ChairState::Dirty);

    Area area{};
    EXPECT_EQ(CleanChair({Area::Area1, Area::Area2}, area), free.GetChairs()[0]);
    EXPECT_EQ(area, Area::Area1);
    // The order of the list decides, not the order of the areas in the level. Area3 was never
    // added and is passed over, then Area2 comes before Area1.
    EXPECT_EQ(CleanChair({Area::Area3, Area::Area2, Area::Area1}, area), other.GetChairs()[0]);
    EXPECT_EQ(area, Area::Area2);

    free.GetChairs()[0]->SetChairState(ChairState::HasCustomer);
    EXPECT_EQ(CleanChair({Area::Area1}, area), nullptr) << "dirty and hidden tables are never offered";
    // When no chair is found, the area handed back is 0, not the last area searched.
    EXPECT_EQ(static_cast<int>(area), 0);
    EXPECT_EQ(CleanChair({}, area), nullptr);
    EXPECT_FALSE(log->Contains("获取的顾客有效吃饭区域为空!")) << "an empty list is not an error";
    // The area holds Area2 before the call, so the 0 below has to come from the search. The null
    // list is tried last because the log keeps its messages, and the check that an empty list logs
    // nothing must come first.
    area = Area::Area2;
    EXPECT_EQ(Q::GetAvailableCleanChair(nullptr, area), nullptr);
    EXPECT_EQ(static_cast<int>(area), 0);
    EXPECT_TRUE(log->Contains("获取的顾客有效吃饭区域为空!"));
}

// [SECTION] staff targets

TEST_F(CustomerQueriesTest, TheNearestActiveSinkWinsAndEquallyNearSinksGoToTheEarlierOne) {
    // The locked sink is at distance 1 and the other two at distance 3, so both the lock and the
    // tie are put to the test.
    WashUpSink& locked = AddSink({0, 0, 1}, false);
    WashUpSink& first = AddSink({3, 0, 0});
    WashUpSink& second = AddSink({-3, 0, 0});
    StartLevel();
    EXPECT_EQ(Q::GetAvaliableNearestSink(*asker), &first) << "the locked sink is nearer but not usable";
    // Passing the tied sinks in reverse order changes the winner, so the position in the list
    // breaks the tie, not the order of creation.
    EXPECT_EQ(Q::GetAvaliableNearestSink(*asker, {&second, &first}), &second);
    locked.Unlock();
    EXPECT_EQ(Q::GetAvaliableNearestSink(*asker), &locked);
    // An empty list means no candidates; it does not fall back to every sink in the level.
    EXPECT_EQ(Q::GetAvaliableNearestSink(*asker, {}), nullptr);
}

TEST_F(CustomerQueriesTest, ATableNeedsWipingOnceItsTrashIsGoneAndClaimedOrHiddenTablesAreOfferedToNoOne) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area);
    StartLevel();
    MakeDirty(table, 2);

    EXPECT_FALSE(Q::CheckNeedClean(table)) << "trash first";
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, Area::Area1), &table);
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area1), nullptr);

    // Clearing the pile leaves the dirty flag set, so the table moves from the trash search to the
    // wiping search.
    table.storage->Clear();
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, Area::Area1), nullptr);
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area1), &table);

    // A set serveAssistant is the claim. It is released again before the table is hidden, so the
    // last null answer can only come from the hidden part.
    table.serveAssistant.Reset(&asker->Owner());
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area1), nullptr) << "claimed by a staff member";
    table.serveAssistant.Reset();
    table.tableVisiable->SetActive(false);
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area1), nullptr) << "inactive";
}

TEST_F(CustomerQueriesTest, SpecialServeTablesAreLeftOutOfAreaSearchesForWipingAndTrashButNotListSearches) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& wipe = AddTable(area);
    EatInTable& trash = AddTable(area);
    StartLevel();
    wipe.isSpecialServeTable = trash.isSpecialServeTable = true;
    // One table has no trash and the other has one piece, so each fits exactly one of the two
    // kinds of search.
    MakeDirty(wipe, 0);
    MakeDirty(trash, 1);
    const std::vector<EatInTable*> own = {&wipe, &trash};

    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area1), nullptr);
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, Area::Area1), nullptr);
    // A caller that passes its own list gets special tables too; only the searches by area leave
    // them out.
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(own), &wipe);
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, &own), &trash);
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, nullptr), nullptr) << "no list";
}

TEST_F(CustomerQueriesTest, TrashIsTakenFromTheNearestTableAndTiesGoToTheEarlierOne) {
    AreaProp& area = AddArea(Area::Area1);
    // The distances are 6, 2 and 2, and the farthest table is created first, so taking the first
    // match would give the wrong answer.
    EatInTable& far = AddTable(area, {6, 0, 0});
    EatInTable& tieFirst = AddTable(area, {0, 0, 2});
    EatInTable& tieSecond = AddTable(area, {0, 0, -2});
    StartLevel();
    for (EatInTable* table : {&far, &tieFirst, &tieSecond}) MakeDirty(*table, 1);
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, Area::Area1), &tieFirst);
    // Claiming the winner passes the choice to the other table at distance 2, ahead of the one at
    // 6.
    tieFirst.serveAssistant.Reset(&asker->Owner());
    EXPECT_EQ(Q::GetNeedTakeTrashNearestTable(*asker, Area::Area1), &tieSecond);
}

TEST_F(CustomerQueriesTest, AServeTableIsCleanUnclaimedAndHasACustomerWaitingForFoodSpecialOnesIncluded) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& idle = AddTable(area);
    EatInTable& special = AddTable(area);
    StartLevel();
    special.isSpecialServeTable = true;
    EXPECT_EQ(Q::GetNeedServeTable(Area::Area1), nullptr) << "nobody is waiting";

    SeatHungryCustomer(special);
    EXPECT_EQ(Q::GetNeedServeTable(Area::Area1), &special);
    // The idle table is listed first but has nobody waiting, so the search has to go past it.
    EXPECT_EQ(Q::GetNeedServeTable(std::vector<EatInTable*>{&idle, &special}), &special);

    special.serveAssistant.Reset(&asker->Owner());
    EXPECT_EQ(Q::GetNeedServeTable(Area::Area1), nullptr) << "claimed";
    // The claim is released before the table is made dirty, so each null answer has a single
    // cause.
    special.serveAssistant.Reset();
    special.isDirty = true;
    EXPECT_EQ(Q::GetNeedServeTable(Area::Area1), nullptr) << "dirty";
}

// [SECTION] food storages and orders

TEST_F(CustomerQueriesTest, FoodIsTakenOnlyFromStoragesHoldingItAndPutOnlyWhereThereIsRoom) {
    AreaProp& area = AddArea(Area::Area1);
    NormalStorage& empty = AddStorage(area, ItemType::Cola, 0, {1, 0, 0});
    NormalStorage& far = AddStorage(area, ItemType::Cola, 1, {5, 0, 0});
    NormalStorage& full = AddStorage(area, ItemType::Cola, 3, {9, 0, 0});
    // This storage is the nearest of all but holds another type, so the Cola searches must filter
    // by type before they compare distances.
    AddStorage(area, ItemType::Steak, 1, {0, 0, 0});
    StartLevel();

    EXPECT_TRUE(Q::HasCanGetFoodSingleItemStorage(Area::Area1, ItemType::Cola));
    EXPECT_FALSE(Q::HasCanGetFoodSingleItemStorage(Area::Area1, ItemType::Hamburger));
    EXPECT_EQ(Q::GetNearestCanGetFoodSingleItemStorage(*asker, Area::Area1, ItemType::Cola), &far)
        << "the nearer one is empty";

    std::set<SingleItemStorage*> offered;
    // The storage is drawn at random. If both are equally likely, 40 draws miss one of them about
    // twice in 10^12 runs.
    for (int i = 0; i < 40; ++i) offered.insert(Q::GetCanPutFoodSingleItemStorage(*asker, Area::Area1, ItemType::Cola));
    EXPECT_EQ(offered, (std::set<SingleItemStorage*>{&empty, &far})) << "drawn among those with room";
    EXPECT_FALSE(offered.count(&full));

    // Only these two hold Cola. The third storage still allows taking but is empty, so nothing is
    // left to take from.
    full.canGet = far.canGet = false;
    EXPECT_FALSE(Q::HasCanGetFoodSingleItemStorage(Area::Area1, ItemType::Cola)) << "taking not allowed";
    // The full storage still allows putting but has no room, so clearing the flag on the other two
    // leaves no target.
    empty.canPut = far.canPut = false;
    EXPECT_FALSE(Q::HasCanPutFoodSingleItemStorage(Area::Area1, ItemType::Cola));
    EXPECT_EQ(Q::GetCanPutFoodSingleItemStorage(*asker, Area::Area1, ItemType::Cola), nullptr);
}

TEST_F(CustomerQueriesTest, OrdersComeFromTheLevelsOrTheAreasFoodListAndUnknownAreasGiveNothing) {
    AreaProp& area = AddArea(Area::Area1);
    area.areaFoodType = {ItemType::Steak, ItemType::Fires};
    StartLevel();
    // The addresses are compared, not the contents: the query returns the area's own list, so a
    // later change to that list is visible to its callers.
    EXPECT_EQ(&Q::GetCustomerNeedTypeListByArea(Area::Area1), &area.areaFoodType) << "the shared list";
    // An area that is not in the level still yields a list that can be read, just an empty one.
    EXPECT_TRUE(Q::GetCustomerNeedTypeListByArea(Area::Area5).empty());
    EXPECT_EQ(Q::GetNeedCleanDirtyTable(Area::Area5), nullptr);

    EXPECT_EQ(manager->GetCustomerNeedType(), ItemType::NULL_) << "no order foods";
    // The level's order list is separate from the area's food list: the area already offers Steak
    // and Fires, yet the draw above gave NULL_.
    manager->currentCustomerOrderFood = {ItemType::Cola, ItemType::Hamburger};
    std::set<ItemType> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(manager->GetCustomerNeedType());
    EXPECT_EQ(drawn, (std::set<ItemType>{ItemType::Cola, ItemType::Hamburger}));
}

}  // namespace
