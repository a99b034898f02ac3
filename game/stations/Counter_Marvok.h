#pragma once
// The counter where eat-in customers line up, take what they need from its counter storages and
// pay. Build levels: 0 not built, 1 a table (served only while the player stands at it when
// needPlayerCash), 2 a car with a hired cashier. Its simulation entity carries the line.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/Area.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/simulation/Entity.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/CounterStorage.h"
#include "game/stations/ItemType.h"
#include "game/stations/MoneyStock.h"

namespace engine {
class Collider;
}

class Counter_Marvok : public engine::Component, public ILockObj, public IBuildable {
public:
    // [SECTION] designer data
    std::vector<ItemType> itemTypes;  // one per counter storage, in storage order
    std::vector<engine::Ref<CounterStorage>> storages;
    std::vector<engine::Ref<engine::SceneObject>> linePoints;  // front first, at least 8
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> cashierVisiable;
    engine::Ref<engine::SceneObject> itemSpawnPoint;
    engine::Ref<engine::SceneObject> cashPopSpawnPoint;
    engine::Ref<engine::SceneObject> counterTableObj;
    engine::Ref<engine::SceneObject> counterCarObj;
    engine::Ref<engine::SceneObject> shopEntryPoint;
    engine::Ref<engine::SceneObject> shopDisablePoint;
    std::vector<::Area> counterServeArea;
    engine::Ref<MoneyStock> moneyStock;  // the counter's cash pile in hotel-type games
    bool nonLockActive = false;
    bool needPlayerCash = false;
    engine::Ref<FillingObject> fill;
    float FillTime = 1.5f;  // seconds, read only by the unscheduled cashing step

    // [SECTION] state
    engine::Ref<Project::GamePlay::Entity> entity;
    bool HasCashier = false;
    bool playerInCashRange = false;
    bool playerCanCheckOut = false;
    bool isInit = false;
    // The level used when no build spot sits on the counter's object; OnUpgrade writes it too.
    int buildLevel = 0;
    // Cash waiting on the counter's pile (hotel-type games).
    double stockValue = 0;
    // Customers who paid here and what they paid; headless runs report the sums over all counters
    // as "customersServed" and "cashEarned".
    int customersServed = 0;
    double cashEarned = 0;

    // Raised each time a customer of this counter has paid.
    std::vector<std::function<void()>> cashDone;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The level of the build spot on the counter's object or on one of its parents.
    int Level() const;
    bool IsActive() const { return isUnlocked_ || nonLockActive; }
    void SetIsActive(bool active) { nonLockActive = active; }
    int EntityId() const { return entity ? entity->entityId : -1; }

    // At most once: the entity with its line, typed storages, and the cashier unless the player cashes.
    void Initialize();
    void InitCounterStorages();
    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;

    // [SECTION] ILockObj; unlocking raises "OnCounterSetUnlock" with the lock's id.
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return isUnlocked_; }

    void AddMoneyToStock(double value, engine::SceneObject* moneyCreateTrans);
    void InvokeCashDone();
    // Counts a paid customer; the pay system calls it once per customer.
    void RecordPayment(double amount);
    // From the first built level on: one new item, made at the spawn point, for each storage with
    // room. Returns the number of items made.
    int RestockOnce();

    static void Reflect(engine::Fields<Counter_Marvok>& f);

private:
    bool PlayerCashesAtTable() const { return needPlayerCash && !HasCashier && Level() == 1; }
    void ShowLook(int level);

    bool isUnlocked_ = false;
    engine::Ref<BuildableObject> build_;
    bool reported_ = false;
};
