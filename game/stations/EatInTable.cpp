/*
 * Drives a table through its dirty and clean cycle and lets customers who came together sit and
 * eat in step. Awake registers listeners on the chairs and clean zones, whose reports set isDirty;
 * each frame Update derives from that flag and the trash pile whether the zones may be wiped. The
 * partner checks read wait components in the simulation world, and their Set counterparts mark
 * those waits complete. The player's trigger contact starts trash pickup and order serving, and
 * leaving the volume stops both.
 */
#include "game/stations/EatInTable.h"

#include <random>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/Player.h"
#include "game/stations/ChairGroupHandle.h"
#include "game/stations/IPlayerTaking.h"
#include "game/stations/PlayerHands.h"

namespace EatInSystem {

namespace {

engine::ecs::World& EcsWorld() { return Project::GamePlay::FoodWorld::Instance().EcsWorld(); }

// The seated customer's live entity, or -1.
int SeatedEntity(const EatInChair* chair) {
    const Customer_EatIn* customer = chair ? chair->CurCustomer() : nullptr;
    const int entity = customer ? customer->EntityId() : -1;
    // A chair may still refer to a customer whose entity has ended. Callers treat that chair like
    // one with nobody on it.
    return entity >= 0 && EcsWorld().IsAlive(entity) ? entity : -1;
}

}  // namespace

// [SECTION] lifecycle

void EatInTable::Awake() {
    woken_ = true;
    for (EatInChair* chair : GetChairs()) {
        // The callback captures this table, so the returned id is kept with its chair for
        // OnDestroy to unregister it.
        chairListeners_.emplace_back(chair, chair->AddOnChairStateChange([this](ChairState s) { RefreshDirtyState(s); }));
        chair->Init(*this);
    }
    for (auto& ref : cleanZones)
        if (CleanZone* zone = ref.Get())
            zoneListeners_.emplace_back(zone, zone->AddOnDirtyChanged([this](bool d) { RefreshDirtyStateByCleanZone(d); }));
    // Set directly as well as through the zones, because a table without zones has no callback to
    // set it.
    isDirty = true;
    SetDirty(true);
    SetCanClean(true);
    InitFoodCountForChair();
}

// Paired with OnDisable, so a disabled table does not react to the event.
void EatInTable::OnEnable() { EventCenter::AddListener("RandomInitTable", this, &EatInTable::RandomInitTable); }

void EatInTable::OnDisable() { EventCenter::RemoveListener("RandomInitTable", this, &EatInTable::RandomInitTable); }

// The stored raw pointers are only compared with the live handles and are not followed until one
// matches, so a chair or zone that is already gone is skipped.
void EatInTable::OnDestroy() {
    // Chairs and zones destroyed with the table are gone already; the handles say so.
    for (auto& [chair, id] : chairListeners_)
        for (auto& ref : chairs)
            if (ref.Get() == chair) chair->RemoveOnChairStateChange(id);
    for (auto& [zone, id] : zoneListeners_)
        for (auto& ref : cleanZones)
            if (ref.Get() == zone) zone->RemoveOnDirtyChanged(id);
    chairListeners_.clear();
    zoneListeners_.clear();
}

void EatInTable::Update() {
    if (engine::SceneObject* sign = hasTrashSign.Get()) {
        // The sign needs both conditions: trash on a table that is not yet dirty stays unmarked.
        const bool show = HasTrash() && isDirty;
        if (sign->ActiveSelf() != show) sign->SetActive(show);
    }
    const bool needClean = NeedClean();
    // Zones are told only when the answer changes. When the pile of a dirty table empties,
    // NeedClean goes from false to true and the zones are opened once, not every frame.
    if (needClean == canClean) return;
    canClean = needClean;
    SetCanClean(canClean);
}

void EatInTable::OnTriggerStay(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // Stay reports repeat while the player remains inside, so PlayerStay has to cope with being
    // called again and again.
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) PlayerStay(*player);
}

void EatInTable::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) PlayerExit();
}

// [SECTION] queries

IPlayerTaking* EatInTable::PlayerTaking() {
    if (!takingLookedUp_) {
        // Set before the search, so a table without such a behaviour is searched only once. A
        // behaviour added later is not found.
        takingLookedUp_ = true;
        for (size_t i = 0; i < Owner().ComponentCount() && !playerTaking_; ++i)
            playerTaking_ = dynamic_cast<IPlayerTaking*>(&Owner().ComponentAt(i));
    }
    return playerTaking_;
}

std::vector<EatInChair*> EatInTable::GetChairs() const {
    // Handles that no longer resolve are left out, so positions and counts refer to live chairs:
    // with the second of three gone, the third moves to index 1.
    std::vector<EatInChair*> out;
    out.reserve(chairs.size());
    for (const auto& ref : chairs)
        if (EatInChair* chair = ref.Get()) out.push_back(chair);
    return out;
}

bool EatInTable::IsActive() const {
    // The built table decides when one is assigned; otherwise the table's own object does.
    if (const engine::SceneObject* shown = tableVisiable.Get()) return shown->ActiveInHierarchy();
    return Owner().ActiveInHierarchy();
}

// A chair count the tuning has no column for can raise std::out_of_range, which
// InitFoodCountForChair catches.
int EatInTable::TotalTableFood() const { return SundryConfig::GetTotalTableFood(static_cast<int>(GetChairs().size())); }

double EatInTable::TipsCashBase() const { return SundryConfig::GetTableTipsCash(static_cast<int>(GetChairs().size())); }

bool EatInTable::HasTrash() const {
    const EatInTableStorage* pile = storage.Get();
    return pile && !pile->IsEmpty();
}

CleanZone* EatInTable::GetCleanableZone() const {
    // Returns the first match in list order. Zones already being wiped are passed over, so a
    // second cleaner is sent to another one.
    for (const auto& ref : cleanZones) {
        CleanZone* zone = ref.Get();
        if (!zone || !zone->Dirty()) continue;
        // A zone without a cleaning behaviour cannot be wiped by anyone.
        ICharacterCleaning* cleaning = zone->CharacterCleaning();
        if (cleaning && !cleaning->IsCleaning()) return zone;
    }
    return nullptr;
}

bool EatInTable::HasNeedServeChair() const { return GetNeedServeChair() != nullptr; }
EatInChair* EatInTable::GetCleanChair() const { return ChairGroupHandle::GetCleanChair(GetChairs()); }
EatInChair* EatInTable::GetChair(int index) const { return ChairGroupHandle::GetChair(GetChairs(), index); }
EatInChair* EatInTable::GetNeedServeChair() const { return ChairGroupHandle::GetNeedServeChair(GetChairs()); }

void EatInTable::SetDirty(bool dirty) {
    for (auto& ref : cleanZones)
        if (CleanZone* zone = ref.Get()) zone->SetDirty(dirty);
}

void EatInTable::SetCanClean(bool clean) {
    for (auto& ref : cleanZones)
        if (CleanZone* zone = ref.Get()) zone->SetCanClean(clean);
}

// An assigned serveAssistant makes this false, which keeps a second staff member from coming for
// the same trash.
bool EatInTable::CheckCleanerNeedTakeTrash() const { return IsActive() && isDirty && HasTrash() && !serveAssistant; }

// [SECTION] partners

bool EatInTable::CheckAllCustomerIsSit() const {
    namespace Ecs = Project::GamePlay::Ecs;
    for (const EatInChair* chair : GetChairs()) {
        const int entity = SeatedEntity(chair);
        if (entity < 0) {
            // A dirty chair stays dirty until the whole table is wiped, which waits for these partners.
            if (chair->GetChairState() == ChairState::Clean) return false;
            continue;
        }
        // Tested first because an entity may carry both components. One already waiting in its
        // seat must not be caught by the next test, which would report that a partner is still on
        // the way.
        if (EcsWorld().Has<Ecs::WaitForPartnerToSitDown>(entity)) continue;
        if (EcsWorld().Has<Ecs::WaitOtherCustomer>(entity)) return false;
    }
    return true;
}

void EatInTable::SetCustomerWaitPartnerToSitComplete() {
    for (const EatInChair* chair : GetChairs()) {
        const int entity = SeatedEntity(chair);
        if (entity < 0) continue;
        // Only marks the wait as complete and leaves the component in place. It does not check the
        // table itself, so CheckAllCustomerIsSit has to be asked beforehand.
        if (auto* wait = EcsWorld().TryGet<Project::GamePlay::Ecs::WaitForPartnerToSitDown>(entity)) wait->isComplete = true;
    }
}

bool EatInTable::CheckAllCustomerFoodEnough() {
    for (const EatInChair* chair : GetChairs()) {
        const int entity = SeatedEntity(chair);
        // Stricter than the sitting check: a chair without a live customer, clean or dirty, also
        // gives false.
        if (entity < 0 || !EcsWorld().Has<Project::GamePlay::Ecs::WaitForPartnerToEat>(entity)) return false;
    }
    // This check has a side effect: success hides the table bubble.
    if (NeedBubble_Multiple* bubble = tableNeedBubble.Get()) bubble->Hide();
    return true;
}

void EatInTable::SetCustomerWaitPartnerToEatComplete() {
    for (const EatInChair* chair : GetChairs()) {
        const int entity = SeatedEntity(chair);
        if (entity < 0) continue;
        if (auto* wait = EcsWorld().TryGet<Project::GamePlay::Ecs::WaitForPartnerToEat>(entity)) wait->isComplete = true;
    }
}

// [SECTION] food

void EatInTable::UpdateTotalFoodNeeds() {
    // Rebuilt from nothing on each call, so served food and departed customers need no separate
    // subtraction.
    totalRemainingNeeds.clear();
    std::vector<ItemType> order;  // the bubble lists types in the order they were first needed
    for (const EatInChair* chair : GetChairs()) {
        const Customer_EatIn* customer = chair->CurCustomer();
        if (!customer) continue;
        for (const auto& [type, count] : customer->needDic) {
            const int remaining = count - chair->CountOf(type);
            // Surplus on one chair does not offset another's need. If two chairs each want 2 of a
            // type and hold 3 and 1, the first adds nothing and the total is 1.
            if (remaining <= 0) continue;
            // Has to be asked before the next line, where operator[] creates the entry and the
            // type would no longer look new.
            if (!totalRemainingNeeds.count(type)) order.push_back(type);
            totalRemainingNeeds[type] += remaining;
        }
    }
    NeedBubble_Multiple* bubble = tableNeedBubble.Get();
    if (!bubble) return;
    std::vector<int> counts;
    // Counts follow the sequence of order, so each position in the two lists describes the same
    // type.
    for (ItemType type : order) counts.push_back(totalRemainingNeeds[type]);
    bubble->Init(order, counts, NeedBubble_Multiple::ShowType::OnlyResidueCount);
}

void EatInTable::InitFoodCountForChair() {
    const std::vector<EatInChair*> seats = GetChairs();
    // Also guards the division and remainder by the number of chairs further down.
    if (seats.empty()) {
        engine::Log::Error("没有椅子可以分配食物");
        return;
    }
    int total = 0;
    try {
        total = TotalTableFood();
    } catch (const std::out_of_range& e) {
        // A chair count the level's tuning has no column for: the table takes counter customers only.
        engine::Log::Error(e.what());
        return;
    }
    const int n = static_cast<int>(seats.size());
    // The first chairs take the remainder: 7 items over 3 chairs give 3, 2 and 2, which add up to
    // 7 again.
    for (int i = 0; i < n; ++i) seats[i]->SetFoodNeedCount(total / n + (i < total % n ? 1 : 0));
}

// [SECTION] dirty and clean

void EatInTable::RandomInitTable() {
    const engine::SceneObject* shown = tableVisiable.Get();
    // Unlike IsActive, this has no fallback to the table's own object, so a table without
    // tableVisiable is not dirtied by the event.
    if (!shown || !shown->ActiveInHierarchy()) return;
    if (std::uniform_int_distribution<int>(0, 1)(VantoUtility::Random()) != 1) return;
    isDirty = true;
    SetDirty(true);
    SetCanClean(true);
}

void EatInTable::RefreshDirtyState(ChairState /*state*/) {
    const std::vector<EatInChair*> seats = GetChairs();
    // Starts false for a table without chairs, which would otherwise count as all dirty.
    bool allDirty = !seats.empty();
    bool anyCustomer = false;
    for (const EatInChair* chair : seats) {
        allDirty = allDirty && chair->GetChairState() == ChairState::Dirty;
        anyCustomer = anyCustomer || chair->GetChairState() == ChairState::HasCustomer;
    }
    // Chairs can only turn the table dirty, never clean. With two chairs dirty and one occupied
    // nothing happens; once the last customer leaves, the table is dirty.
    if (allDirty) {
        isDirty = true;
        SetDirty(true);
    }
    // A second customer sitting down does not change the answer, so listeners hear only of the
    // first arrival and the last departure.
    if (anyCustomer == hasCustomer) return;
    hasCustomer = anyCustomer;
    auto listeners = tableCustomerState_;
    for (auto& [id, listener] : listeners)
        if (listener) listener(hasCustomer);
}

void EatInTable::RefreshDirtyStateByCleanZone(bool /*dirty*/) {
    // One dirty zone is enough. With three dirty zones, wiping two leaves the table dirty and
    // wiping the third clears it.
    bool any = false;
    for (const auto& ref : cleanZones)
        if (const CleanZone* zone = ref.Get(); zone && zone->Dirty()) any = true;
    isDirty = any;
}

void EatInTable::ResetTable() {
    InitCleanTable();
    if (EatInTableStorage* pile = storage.Get()) pile->Clear();
    // Each reset chair that changes state calls RefreshDirtyState. That cannot dirty the table
    // again, because the chair just reset is Clean and so not all chairs are Dirty.
    for (EatInChair* chair : GetChairs()) chair->ResetChair();
    if (PlayerTableOrderHandle* serving = playerTableOrderHandle.Get()) serving->StopPlayerOrder();
    // The table now behaves as if the player had left. If the player is still inside, the next
    // stay report starts pickup and serving afresh.
    isPlayerInRange = false;
    StopTaking();
}

void EatInTable::InitCleanTable() {
    isDirty = false;
    SetDirty(false);
    SetCanClean(false);
    // Kept equal to what the zones were just told, since Update acts only on a difference.
    canClean = false;
}

int EatInTable::AddTableCustomerState(std::function<void(bool)> listener) {
    const int id = nextListenerId_++;
    tableCustomerState_.emplace_back(id, std::move(listener));
    return id;
}

void EatInTable::RemoveTableCustomerState(int id) {
    std::erase_if(tableCustomerState_, [id](const auto& entry) { return entry.first == id; });
}

// [SECTION] player

void EatInTable::PlayerStay(Player& player) {
    isPlayerInRange = true;
    // The flag lets pickup start once per stay, and it is set only when a behaviour exists to
    // start. Trash arriving later in the same stay does not start it again.
    if (HasTrash() && !isPlayerTakeing)
        if (IPlayerTaking* taking = PlayerTaking()) {
            taking->PlayerTaking(player);
            isPlayerTakeing = true;
        }
    if (PlayerTableOrderHandle* serving = playerTableOrderHandle.Get()) serving->StartPlayerOrder(GetChairs());
}

void EatInTable::PlayerExit() {
    isPlayerInRange = false;
    StopTaking();
    if (PlayerTableOrderHandle* serving = playerTableOrderHandle.Get()) serving->StopPlayerOrder();
}

void EatInTable::StopTaking() {
    // Both PlayerExit and ResetTable call this, so it does nothing unless PlayerStay has started
    // the pickup.
    if (!isPlayerTakeing) return;
    if (IPlayerTaking* taking = PlayerTaking()) taking->StopTaking();
    isPlayerTakeing = false;
}

// [SECTION] registration

void EatInTable::Reflect(engine::Fields<EatInTable>& f) {
    f.Field("tableState", &EatInTable::tableState)
        .Field("storage", &EatInTable::storage)
        .Field("playerTableOrderHandle", &EatInTable::playerTableOrderHandle)
        .Field("chairTrashCount", &EatInTable::chairTrashCount)
        .Field("tableNeedBubble", &EatInTable::tableNeedBubble)
        .Field("visiable", &EatInTable::visiable)
        .Field("tableVisiable", &EatInTable::tableVisiable)
        .Field("tableObj", &EatInTable::tableObj)
        .Field("chairs", &EatInTable::chairs)
        .Field("cleanerTrans", &EatInTable::cleanerTrans)
        .Field("isSpecialServeTable", &EatInTable::isSpecialServeTable)
        .Field("hasTrashSign", &EatInTable::hasTrashSign)
        .Field("cleanZones", &EatInTable::cleanZones);
}

}  // namespace EatInSystem
