/*
 * Scripts the opening of the first grass level as named step routines, and at start-up brings the
 * level into the state that fits the saved step. Stations are bound in InitGrassLevel1, not in
 * Awake, so the step lambdas read the station references only when a step runs. The routines poll
 * live game state through Until, point with the arrow or the camera, and move on with GoNext.
 * GroupA decides whether the two clearing areas take part. Missing managers and stations are
 * mostly stepped over, so that the tutorial can go on.
 */
#include "game/tutorial/TutorialGrassLevel1.h"

#include "engine/data/Reflection.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/ABTestKey.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/Customer_EatInState.h"
#include "game/simulation/Player.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/ProductionMachine.h"
#include "game/stations/SingleStorageGroup.h"
#include "game/stations/WashUpSink.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/ui/MainPanel.h"

namespace GameTutorial {

namespace {

using EatInSystem::Customer_EatInState;

// Positions in the step list that the start-up compares the saved step with.
constexpr int kSpawningStep = 5;
// The bounds are not all tested in the same direction. At saved step 3 the door is already hidden
// and the HUD cell is off, because both ask for s < 3, but the music is not started by the
// start-up, which asks for s > 3.
constexpr int kDoorOpenStep = 3;
constexpr int kSecondAreaStep = 13;
constexpr int kFloorGrassStep = 6;
constexpr int kMusicStep = 3;
constexpr int kStartZoneStep = 3;

constexpr const char* kMowHint = "Walk over the grass to mow it";

// These three helpers pass null through, so a step can be built for a table the level does not
// have.
BuildableObject* SpotOf(EatInTableBuildLock* table) { return table ? table->GetBuild() : nullptr; }
EatInSystem::EatInTable* TableOf(EatInTableBuildLock* table) { return table ? table->eatInTable.Get() : nullptr; }
engine::SceneObject* ObjectOf(EatInTableBuildLock* table) {
    BuildableObject* spot = SpotOf(table);
    return spot ? &spot->Owner() : nullptr;
}

// Returns null after logging; callers must test the result and carry on without the area.
IOriginalCleanArea* ClearingArea(Area area, const std::string& who) {
    auto* manager = OriginalAreaCleanManager::Instance();
    IOriginalCleanArea* zone = manager ? manager->GetArea(area) : nullptr;
    if (!zone)
        engine::Log::Error(who + ": the level has no clearing area for " + AreaName(area) + "; the tutorial goes on without it");
    return zone;
}

// The spawn manager is asked first and the scene is searched only when it has no player. The
// result can still be null and is not cached, so polling callers pick up a player that appears
// later.
Player* ThePlayer() {
    if (auto* spawn = Project::Manager::SpawnManager::TryInstance())
        if (Player* player = spawn->GetPlayer()) return player;
    return engine::SceneObject::FindObjectOfType<Player>();
}

PlayerCarrier* BackCarrier() {
    Player* player = ThePlayer();
    return player ? player->backCarrier.Get() : nullptr;
}

// Only the first chef of the kitchen matters to the tutorial; a kitchen without chefs gives null,
// just like no kitchen.
ProcessingChef* FirstChef(ChefTable_Mutiple* kitchen) {
    if (!kitchen || kitchen->processingChefList.empty()) return nullptr;
    return kitchen->processingChefList[0].Get();
}

void PauseSpawn(bool pause) {
    if (CustomerManager* customers = CustomerManager::Instance()) customers->PauseSpawn(pause);
}

}  // namespace

std::string TutorialGrassLevel1::TutorialName() const { return "GrassLevel1_" + TutorialTypeName(currentType); }

// Start-up, MowStartArea and MowSecondArea all ask this, and they must agree: if only some of them
// saw the group, the wall could stand with no step to remove it.
bool TutorialGrassLevel1::GroupA() { return ABTest::ABTestManager::GetABTest(ABTestKey::GrassBeginAndValue); }

void TutorialGrassLevel1::Awake() {
    TutorialLevelBase::Awake();
    RegisterSteps();
}

// [SECTION] start-up

void TutorialGrassLevel1::BindStations() {
    eatInTable1161.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(1161));
    // The member names do not give the ids here: eatInTable1162 is bound to 1165 and
    // eatInTable1164 to 1167. Go by the id when matching a member to the level.
    eatInTable1162.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(1165));
    eatInTable1163.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(1163));
    eatInTable1164.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(1167));
    cleanerHome1121.Reset(TutorialHelper::GetIBuildableComponent<EatInSystem::CleanerHome>(1121));
    counter.Reset(TutorialHelper::GetIBuildableComponent<Counter_Marvok>(1131));
    chefTableMutiple1153.Reset(TutorialHelper::GetIBuildableComponent<ChefTable_Mutiple>(1153));
    productionMachine1154.Reset(TutorialHelper::GetIBuildableComponent<ProductionMachine>(1154));
}

void TutorialGrassLevel1::InitGrassLevel1() {
    BindStations();
    CheckStepNames();

    // Read once, before the step starts, so that every comparison below uses the step the level
    // was entered with, even if the tutorial has moved on since.
    const int s = TutorialStep();
    if (s <= MaxStep()) StartStep(s);

    // Sets the pause both ways: a level entered at step 4 holds customers back, one entered at
    // step 5 lets them come.
    PauseSpawn(s < kSpawningStep);
    if (s < kDoorOpenStep) {
        // Until the door step is over, the counter's price stays out of sight and the door stands.
        // Later the door object is simply switched off, without its opening animation.
        ShowCostLabel(counter ? counter->GetBuild() : nullptr, false);
        if (restaurantDoor) restaurantDoor->SetActive(true);
    } else if (restaurantDoor) {
        restaurantDoor->SetActive(false);
    }
    const bool groupA = GroupA();
    if (groupA) {
        if (s < kSecondAreaStep) {
            if (MiddleWall) MiddleWall->SetActive(true);
            if (auto* grass = dynamic_cast<GrassArea*>(ClearingArea(secondArea_, TutorialName()))) {
                // An area that is already initialised keeps its state; starting it again is left
                // out.
                if (!grass->isInitialize) {
                    grass->Initialize();
                    grass->StartArea();
                    // The grass is there from the start, but the mower stays hidden until the
                    // camera shot in MowSecondArea shows it.
                    grass->MowerModelSetAcitve(false);
                }
            }
        } else {
            if (MiddleWall) MiddleWall->SetActive(false);
            // From step 13 on the wall is gone and the area is reset instead of started.
            if (IOriginalCleanArea* area = ClearingArea(secondArea_, TutorialName())) area->ResetArea();
        }
    }
    // Strictly greater: at step 13 this label is still hidden, and from step 14 on the start-up
    // shows it.
    ShowCostLabel(SpotOf(eatInTable1162.Get()), s > kSecondAreaStep);
    if (auto* floorGrass = InLoopGrassManager::Instance()) {
        floorGrass->EnableGrowGrass = s >= kFloorGrassStep;
    } else {
        engine::Log::Warning(TutorialName() + ": the level has no floor-grass manager; floor grass is left alone");
    }
    // FirstCustomer initialises the counter for a run that passes through it. A level entered at
    // step 6 or later needs it done here.
    if (s >= kFloorGrassStep && counter) counter->Initialize();
    // The HUD's zone-clearing cell shows while the start area is still to be mown.
    UIManager* ui = Managers::TryUI();
    if (auto* hud = dynamic_cast<MainPanel*>(ui ? ui->MainPanel() : nullptr); hud && hud->originalGrassCell)
        hud->originalGrassCell->SetActive(groupA && OriginalAreaCleanManager::Instance() && s < kStartZoneStep);
    if (s > kMusicStep) PlayMusic(true);
}

// [SECTION] steps

void TutorialGrassLevel1::RegisterSteps() {
    // Each entry is a factory that makes a fresh routine when its step is run. The arguments are
    // evaluated at that moment too, so the stations must be bound by then but not at registration.
    RegisterStep("割草", [this] { return MowStartArea(); });
    RegisterStep("解锁门", [this] { return UnlockDoor(); });
    RegisterStep("Build1131_1", [this] {
        // The copy lets the callback hold its own reference to the counter and test it when it is
        // called, without going through this object.
        engine::Ref<Counter_Marvok> c = counter;
        return FocusedBuildStep(c ? c->GetBuild() : nullptr, 1.2f, false, [c] {
            ShowCostLabel(c ? c->GetBuild() : nullptr, false);
            PlayMusic(true);
        });
    });
    RegisterStep("Build1161", [this] {
        // The first table builds under MoreThanOneStar; the other pay-and-build steps use
        // CashCoversCost.
        return PayAndBuildStep(SpotOf(eatInTable1161.Get()), {false, false, BuildCondition::MoreThanOneStar, 0, nullptr});
    });
    RegisterStep("生成第一个顾客", [this] { return FirstCustomer(); });
    RegisterStep("收银", [this] { return Checkout(); });
    RegisterStep("收碗", [this] { return TableTrashStep(TableOf(eatInTable1161.Get()), ObjectOf(eatInTable1161.Get())); });
    RegisterStep("放碗", [this] { return SinkDropStep(washUpSink.Get()); });
    RegisterStep("开始生成顾客", [this] { return StartSpawning(); });
    RegisterStep("清洁", [this] { return TableCleaningStep(TableOf(eatInTable1161.Get()), ObjectOf(eatInTable1161.Get())); });
    RegisterStep("Build1131_2", [this] {
        // The switcher is sought when the callback runs, so a level without one just keeps its
        // environment.
        auto switchEnv = [this] {
            if (auto* switcher = AreaEnvSwitcher::Instance()) switcher->SwitchEnv(secondArea_);
        };
        return PayAndBuildStep(counter ? counter->GetBuild() : nullptr,
                               {false, true, BuildCondition::CashCoversCost, 1, switchEnv});
    });
    RegisterStep("割草2", [this] { return MowSecondArea(); });
    RegisterStep("Build1162", [this] {
        return PayAndBuildStep(SpotOf(eatInTable1162.Get()), {true, true, BuildCondition::CashCoversCost, 0, nullptr});
    });
    RegisterStep("Build1163", [this] {
        return PayAndBuildStep(SpotOf(eatInTable1163.Get()), {true, false, BuildCondition::CashCoversCost, 0, nullptr});
    });
    RegisterStep("Build1164", [this] {
        return PayAndBuildStep(SpotOf(eatInTable1164.Get()), {true, false, BuildCondition::CashCoversCost, 0, nullptr});
    });
    RegisterStep("生成并跟随一个点单顾客", [this] { return FollowOrderCustomer(); });
    RegisterStep("Build厨师台", [this] {
        // The chef table, the production machine and the cleaner home give their spot through the
        // BuildableObject on the same object, whereas the tables and the counter are asked for
        // theirs with GetBuild.
        return PayAndBuildStep(chefTableMutiple1153 ? chefTableMutiple1153->Owner().TryGetComponent<BuildableObject>() : nullptr,
                               {true, false, BuildCondition::CashCoversCost, 0, nullptr});
    });
    RegisterStep("Build生产台", [this] {
        return PayAndBuildStep(productionMachine1154 ? productionMachine1154->Owner().TryGetComponent<BuildableObject>() : nullptr,
                               {true, false, BuildCondition::CashCoversCost, 0, nullptr});
    });
    RegisterStep("从生产台拿原料", [this] { return TakeRawGoods(); });
    RegisterStep("原料放到厨师台", [this] { return PutRawGoods(); });
    RegisterStep("从厨师台拿成品", [this] { return TakeDish(); });
    RegisterStep("放到指定顾客面前", [this] { return ServeOrderCustomer(); });
    RegisterStep("Build1121", [this] {
        return PayAndBuildStep(cleanerHome1121 ? cleanerHome1121->Owner().TryGetComponent<BuildableObject>() : nullptr,
                               {true, false, BuildCondition::CashCoversCost, 0, nullptr});
    });
}

engine::Task<void> TutorialGrassLevel1::MowStartArea() {
    PlayMusic(false);
    if (GroupA()) {
        if (IOriginalCleanArea* zone = ClearingArea(startArea_, TutorialName())) {
            zone->Initialize();
            zone->StartArea();
            auto* area = dynamic_cast<engine::Component*>(zone);
            // The interface pointer cannot tell whether its area still exists, so the component
            // behind it is tracked and tested before each use of zone in the loop. If the area is
            // no component, the reference is empty and the mowing wait is skipped.
            engine::Ref<engine::Component> alive(area);
            // The player stands on the lawn with the mower out: the hint says what to do and the
            // arrow leads from tuft to tuft.
            ShowHint(kMowHint, true);
            while (alive && !zone->IsClean()) {
                // Pointed anew each frame, because the tuft the arrow leads to may just have been
                // mown.
                PointAtRemainingGrass(*alive);
                engine::Task<void> frame = Frame();
                co_await frame;
            }
            HideArrow();
            HideHint();
        }
    }
    const double startingCash = Config::SundryConfig().InitialCash();
    // Normally only the difference is paid out: with an initial cash of 100 and 30 already in hand
    // the burst is 70. With fullStartingBurst_ set it is the full 100 whatever the player holds.
    engine::Task<void> awaited1 = StartingCashBurst(fullStartingBurst_ ? startingCash : startingCash - Cash());
    co_await awaited1;
}

engine::Task<void> TutorialGrassLevel1::UnlockDoor() {
    engine::Task<void> awaited2 = Seconds(0.5);
    co_await awaited2;
    engine::Ref<RestaurantDoor> door = restaurantDoor;
    if (door) door->SetActive(true);
    CameraController* camera = Managers::CameraController();
    if (camera && doorPoint) {
        // Movement is blocked for the shot and given back by the last callback. The callbacks
        // capture the door reference, not this step, since GoNext is called without waiting for
        // the shot.
        EnablePlayerMove(false);
        camera->Focus(
            doorPoint->GetTransform().Position(), 2.5f, 11, nullptr,
            [door] {
                if (door) door->OpenAnim();
            },
            nullptr, [] { EnablePlayerMove(true); });
    } else if (door) {
        door->OpenAnim();
    }
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::FirstCustomer() {
    engine::Task<void> awaited3 = Seconds(0.5);
    co_await awaited3;
    if (counter) {
        // The counter has to be initialised before the first customer is made for it. Regular
        // spawning is released only a second later, so that this customer comes first.
        counter->Initialize();
        TutorialHelper::CreateFirstCustomer(*counter, 3, 4);
    }
    engine::Task<void> awaited4 = Seconds(1);
    co_await awaited4;
    PauseSpawn(false);
    GoNext();
}

void TutorialGrassLevel1::CashDone() {
    isFirstCashDone = true;
    // Disarms the handler, so later payments at the same counter no longer touch the tutorial.
    if (cashHandlerArmed_) *cashHandlerArmed_ = false;
}

engine::Task<void> TutorialGrassLevel1::Checkout() {
    // Reset before the handler is added, so that an earlier payment cannot end this wait.
    isFirstCashDone = false;
    if (counter) {
        cashHandlerArmed_ = std::make_shared<bool>(true);
        // The handler stays in the counter's list, so it holds only a weak pointer to its flag.
        // Running the step again replaces the flag, which silences the handler of the earlier run.
        std::weak_ptr<bool> armed = cashHandlerArmed_;
        engine::Ref<TutorialGrassLevel1> self(this);
        counter->cashDone.push_back([self, armed] {
            auto on = armed.lock();
            if (on && *on && self) self->CashDone();
        });
        // The arrow appears only when the player has to take the cash; otherwise the step just
        // waits for the payment.
        if (counter->needPlayerCash) ShowArrow(cashPoint.Get());
    } else {
        engine::Log::Error(TutorialName() + ": no counter to cash at; the checkout step is skipped");
        isFirstCashDone = true;
    }
    engine::Ref<TutorialGrassLevel1> self(this);
    engine::Task<void> awaited5 = Until([self] { return !self || self->isFirstCashDone; });
    co_await awaited5;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::StartSpawning() {
    engine::Task<void> awaited6 = Frame();
    co_await awaited6;
    PauseSpawn(false);
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::MowSecondArea() {
    if (!GroupA()) {
        // Outside the group there is neither wall nor second lawn to deal with, so the step passes
        // at once.
        GoNext();
        co_return;
    }
    auto* grass = dynamic_cast<GrassArea*>(ClearingArea(secondArea_, TutorialName()));
    if (!grass) {
        // With no lawn to mow, the wall must still go, or it would keep the way closed for the
        // rest of the level.
        if (MiddleWall) MiddleWall->SetActive(false);
        GoNext();
        co_return;
    }
    engine::Ref<GrassArea> area(grass);
    engine::Ref<engine::SceneObject> wall = MiddleWall;
    // Shows the mower, then shrinks the wall to nothing in one second and switches it off at the
    // end. It captures references rather than this object, as both the camera and the tween call
    // back later.
    auto focused = [area, wall] {
        if (area) area->MowerModelSetAcitve(true);
        if (!wall) return;
        engine::Tween::LocalScale(wall->GetTransform(), 0.0f, 1.0f).SetEase(engine::Ease::OutBack).OnComplete([wall] {
            if (wall) wall->SetActive(false);
        });
    };
    CameraController* camera = Managers::CameraController();
    if (camera && wall) {
        EnablePlayerMove(false);
        camera->Focus(wall->GetTransform().Position(), 1.5f, 11, nullptr, focused, nullptr, [] { EnablePlayerMove(true); });
    } else {
        focused();
    }
    // The wait starts while the shot may still be running, and a destroyed area ends it as well.
    engine::Task<void> awaited7 = Until([area] { return !area || area->isClean; });
    co_await awaited7;
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::FollowOrderCustomer() {
    // The saved flag says the customer was already created, but nobody is there now, as after a
    // reload. Waiting for one could last forever, so the step is passed over.
    if (Tutorial::CreateTutorialOrderCustomerDone() && !OrderCustomer()) {
        GoNext();
        co_return;
    }
    engine::Task<void> awaited8 = Until([] { return OrderCustomer() != nullptr; });
    co_await awaited8;
    EatInSystem::Customer_EatIn* customer = OrderCustomer();
    EnablePlayerMove(false);
    if (CameraController* camera = Managers::CameraController()) camera->AimTo(customer->Owner());
    // The live check ends the wait for a customer that left (or was taken back by its pool) too.
    engine::Task<void> awaited9 = Until([] {
        EatInSystem::Customer_EatIn* c = OrderCustomer();
        return !c || GetCustomerState(*c) == static_cast<int>(Customer_EatInState::WaitForFoodEnough);
    });
    co_await awaited9;
    // Runs for a customer that vanished as well as for one that reached the state, so the camera
    // and the player's movement are released either way.
    if (CameraController* camera = Managers::CameraController()) camera->RebackAim();
    EnablePlayerMove(true);
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::TakeRawGoods() {
    engine::Ref<ProductionMachine> machine = productionMachine1154;
    engine::Ref<ChefTable_Mutiple> kitchen = chefTableMutiple1153;
    if (machine && machine->outputStorage)
        if (engine::Transform* point = machine->outputStorage->GetAssistPoint()) ShowArrow(&point->Owner());
    // Goods on the player's back end the step, but so does a dish already lying at the first chef:
    // then the raw goods were delivered before, and an empty-handed player would otherwise be
    // stuck here.
    engine::Task<void> awaited10 = Until([kitchen] {
        PlayerCarrier* back = BackCarrier();
        ProcessingChef* chef = FirstChef(kitchen.Get());
        return (back && !back->IsEmpty()) || (chef && chef->outputStorage && !chef->outputStorage->IsEmpty()) || !kitchen;
    });
    co_await awaited10;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::PutRawGoods() {
    engine::Ref<ChefTable_Mutiple> kitchen = chefTableMutiple1153;
    if (kitchen && kitchen->inputStorageGroup)
        if (engine::Transform* point = kitchen->inputStorageGroup->GetAssistantPoint(0)) ShowArrow(&point->Owner());
    // Goods already in the input storage end the wait on its first test, and so does a kitchen or
    // storage that has gone.
    engine::Task<void> awaited11 = Until([kitchen] { return !kitchen || !kitchen->inputStorageGroup || !kitchen->inputStorageGroup->IsEmpty(); });
    co_await awaited11;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::TakeDish() {
    engine::Ref<ChefTable_Mutiple> kitchen = chefTableMutiple1153;
    // Resolved again on each call, so a chef or storage that disappears during the wait gives null
    // and ends it.
    auto output = [kitchen]() -> SingleItemStorage* {
        ProcessingChef* chef = FirstChef(kitchen.Get());
        return chef ? chef->outputStorage.Get() : nullptr;
    };
    engine::Task<void> awaited12 = Until([output] { return !output() || !output()->IsEmpty(); });
    co_await awaited12;
    if (SingleItemStorage* storage = output()) {
        if (engine::Transform* point = storage->GetAssistPoint()) ShowArrow(&point->Owner());
        // Copied out so that the second wait depends only on the player's carrier and no longer
        // touches the storage, which may go away.
        const ItemType type = storage->itemType;
        engine::Task<void> awaited13 = Until([type] {
            PlayerCarrier* back = BackCarrier();
            return !back || back->CountOf(type) > 0;
        });
        co_await awaited13;
    }
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialGrassLevel1::ServeOrderCustomer() {
    EatInSystem::Customer_EatIn* customer = OrderCustomer();
    // The customer may have left since it was followed; with nobody to serve, the step passes
    // without an arrow.
    if (!customer) {
        GoNext();
        co_return;
    }
    EatInSystem::EatInTable* table = GetCustomerTable(*customer);
    // The table's cleaner point is preferred as the target, with the table object itself as the
    // fallback.
    if (table) ShowArrow(table->cleanerTrans ? table->cleanerTrans.Get() : &table->Owner());
    // The customer is fetched anew on each test, so leaving the restaurant ends the wait just as
    // starting to eat does.
    engine::Task<void> awaited14 = Until([] {
        EatInSystem::Customer_EatIn* c = OrderCustomer();
        return !c || GetCustomerState(*c) == static_cast<int>(Customer_EatInState::Eat);
    });
    co_await awaited14;
    HideArrow();
    GoNext();
}

// Only scene references and the tutorial type are read as data here; the numbered stations are
// bound by id in BindStations.
void TutorialGrassLevel1::Reflect(engine::Fields<TutorialGrassLevel1>& f) {
    ReflectBase(f);
    f.Field("currentType", &TutorialGrassLevel1::currentType)
        .Field("restaurantDoor", &TutorialGrassLevel1::restaurantDoor)
        .Field("washUpSink", &TutorialGrassLevel1::washUpSink)
        .Field("MiddleWall", &TutorialGrassLevel1::MiddleWall)
        .Field("doorPoint", &TutorialGrassLevel1::doorPoint)
        .Field("cashPoint", &TutorialGrassLevel1::cashPoint);
}

}  // namespace GameTutorial
