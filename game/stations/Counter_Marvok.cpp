/*
 * Runs a counter's restocking, cashier state, built look and takings. Initialize creates the
 * simulation entity once; Start, InitBuild and OnUpgrade can all reach it, and isInit turns
 * repeated calls into no-ops. The cashier is a component on that entity: the trigger callbacks add
 * and remove it while the player cashes at the table, and level 2 makes it permanent. A payment
 * has two separate paths: RecordPayment feeds the totals of the run report, while AddMoneyToStock
 * sends bills and value to the money pile.
 */
#include "game/stations/Counter_Marvok.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "engine/physics/Collider.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/progression/LockObject.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/stations/Designer.h"
#include "game/stations/Item.h"
#include "game/stations/MoneyStock.h"
#include "game/tutorial/Tutorial.h"

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void Counter_Marvok::Start() {
    // With a tutorial present the counter is not initialized here; InitBuild or OnUpgrade still
    // does so once it is built.
    if (!Tutorial::Instance()) Initialize();
}

void Counter_Marvok::Update() {
    // Tested every frame because HasCashier can change while the player stands in range;
    // OnTriggerExit lowers the flag.
    if (playerInCashRange && !HasCashier) playerCanCheckOut = true;
}

// Each storage gets at most one item per call, so three storages of which one is full give a
// result of 2.
int Counter_Marvok::RestockOnce() {
    if (Level() <= 0) return 0;
    int added = 0;
    for (const auto& ref : storages) {
        CounterStorage* storage = ref.Get();
        if (!storage || storage->IsFull() || storage->itemType == ItemType::NULL_) continue;
        engine::SceneObject& item = Managers::Resource().Create("Item/" + ItemTypeName(storage->itemType));
        if (!item.TryGetComponent<Item>()) {
            // A broken template would otherwise be made and dropped again every restock.
            engine::Log::Error("Counter_Marvok " + Owner().Name() + ": the template " +
                               engine::Resources::Current().ResourceFile("Prefabs/Item/" + ItemTypeName(storage->itemType)).string() +
                               " has no Item component; the counter stops restocking it");
            Managers::Resource().Destory(item);
            // The NULL_ type makes the test above skip this storage on later calls, until
            // InitCounterStorages assigns a type again.
            storage->itemType = ItemType::NULL_;
            continue;
        }
        // The item is placed before it is stored, so its flight to the stack starts at the spawn
        // point, or at the counter when none is set.
        engine::Transform& spawn = itemSpawnPoint ? itemSpawnPoint->GetTransform() : GetTransform();
        item.GetTransform().SetPosition(spawn.Position());
        item.GetTransform().SetRotation(engine::Quat::Identity());
        storage->Store(&item);
        ++added;
    }
    return added;
}

void Counter_Marvok::RecordPayment(double amount) {
    ++customersServed;
    cashEarned += amount;
}

void Counter_Marvok::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    playerInCashRange = true;
    // EntityId() is -1 until Initialize has fetched the entity, hence the isInit test. A player
    // who arrives earlier is remembered in playerInCashRange, which Initialize reads.
    if (PlayerCashesAtTable() && isInit)
        Project::Helper::EcsComponentHelper::CounterHelper::AddCashierComponent(EntityId());
}

void Counter_Marvok::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    playerInCashRange = false;
    playerCanCheckOut = false;
    // Once HasCashier is set PlayerCashesAtTable() is false, so a player walking away does not
    // take the hired cashier off the entity.
    if (PlayerCashesAtTable() && isInit)
        Project::Helper::EcsComponentHelper::CounterHelper::RemoveCashierComponent(EntityId());
}

void Counter_Marvok::Initialize() {
    if (isInit) return;
    // The entity must exist before it can be fetched, and must be fetched before EntityId() can
    // name it for the cashier component below.
    Project::Helper::EcsComponentHelper::CounterHelper::CreateCounter(*this);
    entity.Reset(Project::Helper::EcsEntityHelper::GetEntity(Owner()));
    InitCounterStorages();
    if (!needPlayerCash || (playerInCashRange && PlayerCashesAtTable()))
        Project::Helper::EcsComponentHelper::CounterHelper::AddCashierComponent(EntityId());
    isInit = true;
    if (!reported_) {
        reported_ = true;
        engine::Ref<Counter_Marvok> self(this);
        // Each provider adds to what the report already holds: a counter with 3 customers followed
        // by one with 4 gives 7. The Ref lets a counter that is gone by then be skipped.
        engine::RunReport::Current().AddProvider([self](engine::Json& report) {
            if (!self) return;
            const int served = report.value("customersServed", 0) + self->customersServed;
            const double earned = report.value("cashEarned", 0.0) + self->cashEarned;
            report["customersServed"] = served;
            report["cashEarned"] = earned;
        });
    }
}

void Counter_Marvok::InitCounterStorages() {
    // Pairs storages and types by index and stops at the shorter list, so a storage without a
    // matching type keeps the one it has. Its own capacity is passed back unchanged.
    for (size_t i = 0; i < storages.size() && i < itemTypes.size(); ++i)
        if (CounterStorage* storage = storages[i].Get()) storage->Init(storage->maxCapacity, itemTypes[i]);
}

BuildableObject* Counter_Marvok::GetBuild() {
    if (!build_) build_.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return build_.Get();
}

// Being const, this does not fill build_; until GetBuild has done so, each call searches the
// parents again.
int Counter_Marvok::Level() const {
    if (build_) return build_->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : buildLevel;
}

void Counter_Marvok::InitBuild() {
    const int level = Level();
    if (level <= 0) {
        SetActive(visiable, false);
        SetActive(counterCarObj, false);
        SetActive(counterTableObj, false);
        SetActive(cashierVisiable, false);
    } else {
        SetActive(visiable, true);
        ShowLook(level);
        SetActive(cashierVisiable, level >= 2 || !needPlayerCash);
        Initialize();
    }
    if (level > 1) {
        HasCashier = true;
        // Initialize has run by now, since a level above 1 took the branch above, so the entity id
        // is set. It already added the cashier when needPlayerCash is false, which leaves only the
        // other case.
        if (needPlayerCash) Project::Helper::EcsComponentHelper::CounterHelper::AddCashierComponent(EntityId());
    }
    // Also runs at level 0, where Initialize was skipped, so the storages have their types before
    // the counter is built.
    InitCounterStorages();
}

// Levels other than 1 and 2 are ignored. buildLevel is written before Initialize, which asks
// Level() whether the player cashes at the table, and Level() falls back to that field without a
// build spot.
void Counter_Marvok::OnUpgrade(int level) {
    if (level != 1 && level != 2) return;
    buildLevel = level;
    if (level == 1) Initialize();
    if (level == 2) {
        HasCashier = true;
        if (needPlayerCash) Project::Helper::EcsComponentHelper::CounterHelper::AddCashierComponent(EntityId());
    }
    ShowLook(level);
    SetActive(visiable, true);
    // The scale-in of the look joins with the build spots; the figure shows at once.
    SetActive(cashierVisiable, level == 2 || !needPlayerCash);
}

void Counter_Marvok::ShowLook(int level) {
    SetActive(counterTableObj, level == 1);
    SetActive(counterCarObj, level >= 2);
}

// The event goes out on every call with true, even if the counter was already unlocked, and
// carries id 0 without a LockObject.
void Counter_Marvok::SetUnlock(bool unlock) {
    isUnlocked_ = unlock;
    SetActive(visiable, unlock);
    if (!unlock) return;
    const LockObject* lock = Owner().TryGetComponent<LockObject>();
    EventCenter::Invoke("OnCounterSetUnlock", lock ? lock->LockID : 0);
}

namespace {
// One bill a frame from the paying customer onto the pile, then the whole value once.
engine::Task<void> PutMoneyOnStock(engine::Ref<MoneyStock> stock, engine::Ref<engine::SceneObject> from, double value) {
    // Bills past the pile's capacity only fly and vanish; a huge payment must not throw them for ever.
    const MoneyStock* target = stock.Get();
    // A payment worth 12 bills on a pile with a capacity of 10 throws 10; a capacity of 0 still
    // allows one.
    const int count = std::min(Designer::CalculateMoneyItemCount(value), target ? std::max(1, target->MaxCapacity) : 1);
    for (int n = 0; n < count; ++n) {
        // Pile and start point are looked up again for each bill, as either can be destroyed
        // during the wait between frames.
        MoneyStock* pile = stock.Get();
        if (!pile) co_return;
        engine::SceneObject* at = from.Get();
        // Without the customer's money point the bills are skipped; the value still goes on the pile.
        if (!at) break;
        engine::SceneObject& bill = MoneyStock::CreateMoneyObj();
        bill.GetTransform().SetPosition(at->GetTransform().Position());
        pile->AddMoneyObjToStock(bill);
        engine::NextFrame frame;
        co_await frame;
    }
    // The full value is added whatever number of bills flew: 25 at 10 per bill shows 2 bills and
    // still adds 25.
    if (MoneyStock* pile = stock.Get()) pile->AddValue(value);
}
}  // namespace

void Counter_Marvok::AddMoneyToStock(double value, engine::SceneObject* moneyCreateTrans) {
    // This total rises at once, while the pile's own value follows only after the last bill.
    stockValue += value;
    MoneyStock* pile = moneyStock.Get();
    if (!pile) {
        engine::Log::Error("Counter_Marvok: " + Owner().Name() + " has no moneyStock; a payment of " +
                           std::to_string(value) + " has no pile to go on");
        return;
    }
    // The pile owns the routine, so the payment reaches it even if the counter is switched off meanwhile.
    engine::StartRoutine(*pile, PutMoneyOnStock(engine::Ref<MoneyStock>(pile),
                                                engine::Ref<engine::SceneObject>(moneyCreateTrans), value));
}

void Counter_Marvok::InvokeCashDone() {
    // The loop runs over a copy, so a listener may add or remove entries in cashDone without
    // invalidating it; such changes count from the next call.
    auto listeners = cashDone;
    for (auto& listener : listeners)
        if (listener) listener();
}

void Counter_Marvok::Reflect(engine::Fields<Counter_Marvok>& f) {
    f.Field("itemTypes", &Counter_Marvok::itemTypes)
        .Field("storages", &Counter_Marvok::storages)
        .Field("linePoints", &Counter_Marvok::linePoints)
        .Field("visiable", &Counter_Marvok::visiable)
        .Field("cashierVisiable", &Counter_Marvok::cashierVisiable)
        .Field("itemSpawnPoint", &Counter_Marvok::itemSpawnPoint)
        .Field("cashPopSpawnPoint", &Counter_Marvok::cashPopSpawnPoint)
        .Field("counterTableObj", &Counter_Marvok::counterTableObj)
        .Field("counterCarObj", &Counter_Marvok::counterCarObj)
        .Field("shopEntryPoint", &Counter_Marvok::shopEntryPoint)
        .Field("shopDisablePoint", &Counter_Marvok::shopDisablePoint)
        .Field("counterServeArea", &Counter_Marvok::counterServeArea)
        .Field("nonLockActive", &Counter_Marvok::nonLockActive)
        .Field("needPlayerCash", &Counter_Marvok::needPlayerCash)
        .Field("fill", &Counter_Marvok::fill)
        .Field("FillTime", &Counter_Marvok::FillTime)
        .Field("moneyStock", &Counter_Marvok::moneyStock);
}
