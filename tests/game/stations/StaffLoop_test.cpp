#include <gtest/gtest.h>

#include <string>

#include "engine/data/Resources.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/BehaviourTree/StaffBehaviour.h"
#include "game/simulation/CleanSystem.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/GoPuttingSystem.h"
#include "game/simulation/GoTakeingSystem.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalTableCleaning.h"
#include "game/stations/WashUpSink.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
namespace Ecs = Project::GamePlay::Ecs;

constexpr float kFrame = 0.02f;

// A trash cleaner at work with its own table (two trash items on it, all chairs dirty) and its own sink.
class StaffLoopTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        PlayerPrefs::SetInt("GameLevel", 1);
        staff = &engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<Cleaner>();
        // Only the loop drives this staff member, not its tree.
        staff->Owner().GetComponent<Project::GamePlay::BehaviourTree::StaffBehaviour>().graph.clear();
        staff->InitStat({3, 3, 0.1f, 0.2f, 1.5f});
        Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(*staff);

        engine::SceneObject& root = engine::SceneObject::Create("Table");
        root.SetActive(false);
        table = &root.AddComponent<EatInTable>();
        table->storage.Reset(&engine::SceneObject::Create("Pile", &root).AddComponent<EatInTableStorage>());
        table->storage->maxCapacity = 10;
        for (int i = 0; i < 2; ++i) {
            auto& chair = engine::SceneObject::Create("Chair" + std::to_string(i), &root).AddComponent<EatInChair>();
            table->chairs.emplace_back(&chair);
        }
        engine::SceneObject& zoneObject = engine::SceneObject::Create("Zone", &root);
        auto& zone = zoneObject.AddComponent<CleanZone>();
        auto& cleaning = zoneObject.AddComponent<NormalTableCleaning>();
        cleaning.eatinTable.Reset(table);
        cleaning.cleanZone.Reset(&zone);
        table->cleanZones.emplace_back(&zone);
        root.SetActive(true);
        Frames(1, kFrame);
        for (EatInChair* chair : table->GetChairs()) chair->SetChairState(ChairState::Dirty);
        table->storage->Store(&NewItem(ItemType::ColaTrash));
        table->storage->Store(&NewItem(ItemType::FiresTrash));
        staff->servingTables = {engine::Ref<EatInTable>(table)};

        engine::SceneObject& sinkObject = engine::SceneObject::Create("Sink");
        sinkObject.GetTransform().SetPosition({6, 0, 0});
        staff->specifiedSink.Reset(&sinkObject.AddComponent<WashUpSink>());
        staff->StartWorking();
        systems.Init(World());
    }
    // The loop's systems run after each frame, as a group would run them.
    struct Loop {
        Ecs::GoTakeingSystem take;
        Ecs::GoPuttingSystem put;
        Ecs::CleanSystem clean;
        void Init(engine::ecs::World& w) {
            take.Init(w);
            put.Init(w);
            clean.Init(w);
        }
        void Run(engine::ecs::World& w) {
            take.Run(w);
            put.Run(w);
            clean.Run(w);
        }
    } systems;
    void Step(int frames, bool scheduled) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrame);
            if (scheduled) systems.Run(World());
        }
    }

    Cleaner* staff = nullptr;
    EatInTable* table = nullptr;
};

}  // namespace

TEST_F(StaffLoopTest, UnscheduledTheMarkersStayAndNothingMoves) {
    const double before = Data::Currency().Cash();
    Step(200, false);
    EXPECT_TRUE(World().Has<Ecs::GoTakeing>(staff->EntityId()));
    EXPECT_TRUE(table->HasTrash());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before);
}

TEST_F(StaffLoopTest, RunByHandItTakesTheTrashToTheSinkPaysEachItemAndWipesTheTable) {
    const double before = Data::Currency().Cash();
    Step(400, true);
    EXPECT_FALSE(table->HasTrash());
    EXPECT_TRUE(staff->FrontCarrier()->IsEmpty());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 2 * 1.5) << "each item dropped is paid at the trash money";
    EXPECT_FALSE(table->IsDirty()) << "then the table is wiped";
    EXPECT_EQ(table->serveAssistant.Get(), nullptr);
}
