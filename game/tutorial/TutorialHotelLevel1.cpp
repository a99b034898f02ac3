/*
 * Teaches the hotel level as a chain of named steps: scene set-up, reception, first guests, cash,
 * trash, cleaning and a second room. Awake registers the steps, and InitHotel then binds the
 * stations, resumes at the saved step and restores spawning and cost labels to match it. Most step
 * bodies are coroutines that wait for a condition on the game state, move the arrow and call
 * GoNext.
 */
#include "game/tutorial/TutorialHotelLevel1.h"

#include "engine/data/Reflection.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/CleanZone.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInTable.h"
#include "game/stations/MoneyStock.h"
#include "game/stations/WashUpSink.h"
#include "game/tutorial/TutorialHelper.h"

namespace GameTutorial {

namespace {

// Positions in the step list that the start-up compares the saved step with.
constexpr int kSpawningStep = 2;
constexpr int kCounterLabelStep = 1;
constexpr int kSecondRoomStep = 3;
// The cash the pile step teaches to hold.
constexpr double kPickUpCash = 20;

// Does nothing when the level has no customer manager.
void PauseSpawn(bool pause) {
    if (CustomerManager* customers = CustomerManager::Instance()) customers->PauseSpawn(pause);
}

BuildableObject* SpotOf(EatInTableBuildLock* table) { return table ? table->GetBuild() : nullptr; }

}  // namespace

void TutorialHotelLevel1::Awake() {
    TutorialLevelBase::Awake();
    // The step bodies look up their stations when they are called, not here, because InitHotel
    // binds the counter and table 1162 later.
    RegisterStep("Hotel_初始化场景", [this] { return InitScene(); });
    RegisterStep("Hotel_Build1131", [this] {
        return FocusedBuildStep(hotelCounter ? hotelCounter->GetBuild() : nullptr, 1.2f, false, [] { PlayMusic(true); });
    });
    RegisterStep("Hotel_生成顾客", [this] { return CreateCustomers(); });
    RegisterStep("Hotel_捡钱", [this] { return PickUpCash(); });
    RegisterStep("Hotel_收垃圾", [this] {
        EatInSystem::EatInTable* table = hotelEatInTable.Get();
        return TableTrashStep(table, table ? &table->Owner() : nullptr);
    });
    RegisterStep("Hotel_放垃圾", [this] { return SinkDropStep(hotelWashUpSink.Get()); });
    RegisterStep("Hotel_清洁", [this] {
        EatInSystem::EatInTable* table = hotelEatInTable.Get();
        return TableCleaningStep(table, table ? &table->Owner() : nullptr);
    });
    RegisterStep("Hotel_清洁整个房间", [this] { return CleanWholeRoom(); });
    RegisterStep("Hotel_Build1162", [this] { return FocusedBuildStep(SpotOf(hotelEatInTable1162.Get()), 1.0f, true, nullptr); });
}

// [SECTION] start-up

void TutorialHotelLevel1::InitHotel() {
    hotelCounter.Reset(TutorialHelper::GetIBuildableComponent<Counter_Marvok>(1131));
    hotelEatInTable1162.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(1162));
    CheckStepNames();

    const int s = TutorialStep();
    // A saved step past MaxStep() starts nothing, but the lines below still run, so a finished
    // tutorial gets open spawning and the label of table 1162.
    if (s <= MaxStep()) StartStep(s);
    // Saved steps 0 and 1 hold spawning back; from 2 on it is open. The label of 1131 is hidden
    // for the same two steps, and that of 1162 up to and including step 3.
    PauseSpawn(s < kSpawningStep);
    if (s <= kCounterLabelStep) ShowCostLabel(hotelCounter ? hotelCounter->GetBuild() : nullptr, false);
    ShowCostLabel(SpotOf(hotelEatInTable1162.Get()), s > kSecondRoomStep);
}

// [SECTION] steps

engine::Task<void> TutorialHotelLevel1::InitScene() {
    engine::Task<void> awaited0 = Frame();
    co_await awaited0;
    if (auto* switcher = AreaEnvSwitcher::Instance()) switcher->SwitchEnv(Area::Area1);
    // Only the shortfall is asked for: with 100 as initial cash and 30 in the wallet, the burst is
    // 70.
    engine::Task<void> awaited1 = StartingCashBurst(Config::SundryConfig().InitialCash() - Cash());
    co_await awaited1;
}

// Sends two guests one second apart: the first eats 3 s and leaves 1 piece of trash, the second
// eats 4 s and leaves 2. The counter is tested again after the wait because it may have gone in
// between.
engine::Task<void> TutorialHotelLevel1::Hotel_CreateCustomer() {
    engine::Ref<Counter_Marvok> counter = hotelCounter;
    if (counter) TutorialHelper::CreateFirstCustomer(*counter, 3, 1);
    engine::Task<void> awaited2 = Seconds(1);
    co_await awaited2;
    if (counter) TutorialHelper::CreateFirstCustomer(*counter, 4, 2);
}

engine::Task<void> TutorialHotelLevel1::CreateCustomers() {
    engine::Task<void> awaited3 = Seconds(0.5);
    co_await awaited3;
    // Comes before the guests are sent, since CreateFirstCustomer refuses a counter whose entity
    // has no line. Without a counter the step still runs through its waits and opens spawning, so
    // the tutorial does not stall.
    if (hotelCounter) hotelCounter->Initialize();
    else engine::Log::Error(TutorialName() + ": the level has no reception (build 1131); no guests are sent in");
    engine::Task<void> awaited4 = Hotel_CreateCustomer();
    co_await awaited4;
    engine::Task<void> awaited5 = Seconds(1);
    co_await awaited5;
    // Opened about 2.5 s into the step, after both scripted guests have been sent, so that they
    // join the line ahead of the regular customers.
    PauseSpawn(false);
    GoNext();
}

engine::Task<void> TutorialHotelLevel1::PickUpCash() {
    engine::Ref<Counter_Marvok> counter = hotelCounter;
    // Captures its own Ref, which stays valid across the waits. Without a counter or pile it
    // returns 0, and the first wait then depends on the wallet alone.
    auto onPile = [counter] { return counter && counter->moneyStock ? counter->moneyStock->stockAmount : 0.0; };
    // Waits until the goal is within reach, not until it is met: 5 in the wallet and 15 on the
    // pile are enough to show the arrow. The second wait then needs the full 20 in the wallet.
    engine::Task<void> awaited6 = Until([onPile] { return onPile() + Cash() >= kPickUpCash; });
    co_await awaited6;
    if (counter && counter->moneyStock) ShowArrow(&counter->moneyStock->Owner());
    engine::Task<void> awaited7 = Until([] { return Cash() >= kPickUpCash; });
    co_await awaited7;
    HideArrow();
    GoNext();
}

engine::Task<void> TutorialHotelLevel1::CleanWholeRoom() {
    engine::Ref<EatInSystem::EatInTable> table = hotelEatInTable;
    engine::Task<void> awaited8 = Until([table] { return !table || table->IsDirty(); });
    co_await awaited8;
    // The zones are pointed out only once the trash is gone and the table is still dirty. A table
    // that disappears ends both waits, and the loop below is then skipped.
    engine::Task<void> awaited9 = Until([table] { return !table || (table->IsDirty() && !table->HasTrash()); });
    co_await awaited9;
    constexpr size_t kZones = 3;
    if (table && table->cleanZones.size() < kZones)
        engine::Log::Warning(TutorialName() + ": the room has " + std::to_string(table->cleanZones.size()) +
                             " clean zones, the step reads " + std::to_string(kZones) + "; the missing ones are skipped");
    // Table and zone count are tested on every pass because each wait inside the loop can outlast
    // the table. With two zones only indexes 0 and 1 are visited.
    for (size_t i = 0; i < kZones && table && i < table->cleanZones.size(); ++i) {
        engine::Ref<CleanZone> zone = table->cleanZones[i];
        // Zones that are already clean get no arrow. The player may clean in a different order,
        // and this skips whatever is done by the time its turn comes.
        if (!zone || !zone->Dirty()) continue;
        ShowArrow(&zone->Owner());
        engine::Task<void> awaited10 = Until([zone] { return !zone || !zone->Dirty(); });
        co_await awaited10;
    }
    HideArrow();
    GoNext();
}

void TutorialHotelLevel1::Reflect(engine::Fields<TutorialHotelLevel1>& f) {
    ReflectBase(f);
    // Only the table and the sink come from the scene data; InitHotel finds the counter and table
    // 1162 by build id.
    f.Field("hotelEatInTable", &TutorialHotelLevel1::hotelEatInTable)
        .Field("hotelWashUpSink", &TutorialHotelLevel1::hotelWashUpSink);
}

}  // namespace GameTutorial
