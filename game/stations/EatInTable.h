#pragma once
// An eat-in table: its chairs, its trash pile, the wipeable clean zones on its top and the bubble of
// what it still waits for. It keeps the dirty and clean cycle: customers leave chairs dirty, a table
// whose chairs are all dirty is dirty, and its trash must go and its zones be wiped before its chairs
// take customers again.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/stations/ChairState.h"
#include "game/stations/CleanZone.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTableStorage.h"
#include "game/stations/ItemType.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "game/stations/PlayerTableOrderHandle.h"

class IPlayerTaking;
class Player;

namespace engine {
class Collider;
}

namespace EatInSystem {

class EatInTable : public engine::Component {
public:
    // [SECTION] designer data
    TableState tableState = TableState::Table;
    engine::Ref<EatInTableStorage> storage;  // the trash pile
    engine::Ref<PlayerTableOrderHandle> playerTableOrderHandle;
    int chairTrashCount = 0;
    engine::Ref<NeedBubble_Multiple> tableNeedBubble;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> tableVisiable;  // the built table; the table is active while it is
    engine::Ref<engine::SceneObject> tableObj;       // the model scaled in when built
    std::vector<engine::Ref<EatInChair>> chairs;
    engine::Ref<engine::SceneObject> cleanerTrans;  // where staff stand to serve or take trash
    bool isSpecialServeTable = false;
    engine::Ref<engine::SceneObject> hasTrashSign;
    std::vector<engine::Ref<CleanZone>> cleanZones;

    // [SECTION] state
    bool isPlayerTakeing = false;
    engine::Ref<engine::SceneObject> serveAssistant;  // the staff member working on the table
    bool isPlayerInRange = false;
    bool isDirty = false;
    bool canClean = false;
    bool hasCustomer = false;
    std::map<ItemType, int> totalRemainingNeeds;

    // Registers with the chairs and zones, initialises the chairs, turns dirty and splits the food.
    void Awake() override;
    void OnEnable() override;   // listens to "RandomInitTable"
    void OnDisable() override;
    void OnDestroy() override;  // unregisters from chairs and zones
    void Update() override;     // trash sign and wipeability
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The taking behaviour on the same object (trash to the player), looked up the first time.
    IPlayerTaking* PlayerTaking();
    std::vector<EatInChair*> GetChairs() const;
    bool IsActive() const;
    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool dirty) { isDirty = dirty; }
    bool IsPlayerInRange() const { return isPlayerInRange; }
    int TotalTableFood() const;
    double TipsCashBase() const;
    bool HasTrash() const;
    bool NeedClean() const { return !HasTrash() && isDirty; }
    CleanZone* GetCleanableZone() const;
    bool HasNeedServeChair() const;
    EatInChair* GetCleanChair() const;
    EatInChair* GetChair(int index) const;
    EatInChair* GetNeedServeChair() const;
    // Sets every zone dirty or clean (the table's own flag follows from the zones).
    void SetDirty(bool dirty);
    void SetCanClean(bool clean);
    bool CheckCleanerNeedTakeTrash() const;

    // Partner synchronisation of table-order customers. The seated partners stop waiting once no chair
    // can still bring one: every chair holds a waiting partner, is dirty, or holds a customer who is
    // no partner. A clean empty chair, or a partner about to wait, keeps them waiting.
    bool CheckAllCustomerIsSit() const;
    void SetCustomerWaitPartnerToSitComplete();
    bool CheckAllCustomerFoodEnough();
    void SetCustomerWaitPartnerToEatComplete();
    // The table bubble shows what its seated customers still wait for.
    void UpdateTotalFoodNeeds();
    // Chair i gets total / n, plus 1 while i < total mod n.
    void InitFoodCountForChair();
    // After a level load a built table turns dirty with probability one half.
    void RandomInitTable();
    void RefreshDirtyState(ChairState state);
    void RefreshDirtyStateByCleanZone(bool dirty);
    // Clean, empty and without customers (an upgradable table changing model).
    void ResetTable();
    // The build hook: clean and not wipeable.
    void InitCleanTable();

    // The player's stay and departure as the trigger reports them.
    void PlayerStay(Player& player);
    void PlayerExit();

    // tableCustomerState: raised with whether some chair has a customer, when that answer changes
    // (sun umbrellas listen). The id removes the listener.
    int AddTableCustomerState(std::function<void(bool)> listener);
    void RemoveTableCustomerState(int id);

    static void Reflect(engine::Fields<EatInTable>& f);

private:
    std::vector<std::pair<EatInChair*, int>> chairListeners_;
    std::vector<std::pair<CleanZone*, int>> zoneListeners_;
    void StopTaking();

    bool woken_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> tableCustomerState_;
    IPlayerTaking* playerTaking_ = nullptr;
    bool takingLookedUp_ = false;
};

}  // namespace EatInSystem
