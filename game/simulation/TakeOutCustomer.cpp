/*
 * Runs the take-away visit as a cycle of routines. EnterCor waits, walks in and opens the order
 * through InitTakeOut, which starts WaitForFoodCor; TakeFoodCor moves items while the player is
 * near. When the wait runs out, GetAngry leads to ExitRestaurant, whose arrival step parks the
 * customer and starts EnterCor again. The routines share canReceiveFood, needCount and the two
 * timers, and callbacks hold a Ref to the customer because they can run after it is gone.
 */
#include "game/simulation/TakeOutCustomer.h"

#include "engine/data/RunReport.h"
#include "engine/physics/Collider.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SingletonRegistry.h"
#include "game/framework/UIManager.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/stations/Designer.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/PlayerHands.h"
#include "game/stations/TakeOutTable.h"
#include "game/ui/TakeOutPanel.h"

namespace {

// An unset point falls back to the parking place, ten units below the origin.
engine::Vec3 PointOf(const engine::Ref<engine::SceneObject>& point) {
    return point ? point->GetTransform().Position() : TakeOutCustomer::ParkPosition;
}

CustomerManager* Manager() { return CustomerManager::Instance(); }

}  // namespace

TakeOutCustomer* TakeOutCustomer::Instance() {
    // The registry is reached through the running application, so that is checked first.
    if (!engine::Application::HasCurrent()) return nullptr;
    return static_cast<TakeOutCustomer*>(SingletonRegistry::Current().Slot<TakeOutCustomer>().Get());
}

// [SECTION] lifecycle

void TakeOutCustomer::Awake() {
    SingletonRegistry::Current().Slot<TakeOutCustomer>().Reset(this);
    waitForFoodTimer = waitForFoodCD;
    waitForEnterTimer = waitForEnterCD;
    Sync();
    // One provider is added per object, even if Awake runs again.
    if (!reported_) {
        reported_ = true;
        engine::Ref<TakeOutCustomer> self(this);
        engine::RunReport::Current().AddProvider([self](engine::Json& report) {
            if (!self) return;
            // Adds to what the report already holds: with 3 from one customer and 2 from this one
            // it becomes 5.
            report["takeAwayServed"] = report.value("takeAwayServed", 0) + self->ordersCompleted;
        });
    }
}

void TakeOutCustomer::Start() { enterCor_ = engine::StartRoutine(*this, EnterCor()); }

void TakeOutCustomer::OnTriggerEnter(engine::Collider& other) {
    Player* player = PlayerHands::PlayerOn(other.Owner());
    if (!player) return;
    if (PlayerCarrier* back = PlayerHands::Of(*player).backCarrier.Get()) PlayerArrived(*back);
}

void TakeOutCustomer::PlayerArrived(PlayerCarrier& backCarrier) {
    // Remembered even with no order open, because TakeFoodFromPlayer can be called later without
    // being given a carrier.
    playerBack_.Reset(&backCarrier);
    if (!canReceiveFood) return;
    if (UIManager* ui = Managers::TryUI()) ui->OpenUI<TakeOutPanel>();
    TakeFoodFromPlayer();
}

void TakeOutCustomer::OnTriggerExit(engine::Collider& other) {
    if (!PlayerHands::PlayerOn(other.Owner())) return;
    CloseTakeOutPanel();
    takeFoodCor_.Stop();
}

void TakeOutCustomer::CloseTakeOutPanel() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI<TakeOutPanel>();
}

// [SECTION] operations

void TakeOutCustomer::Sync() {
    // Only unset parts are looked up, so links made in the scene win. The entity is likewise
    // created only when the carrier has none, so a repeated call makes no second one.
    if (!unitRotate) unitRotate.Reset(Owner().TryGetComponent<UnitRotate>());
    if (!unitAnim) unitAnim.Reset(Owner().TryGetComponent<UnitAnim>());
    if (!unitMove) unitMove.Reset(Owner().TryGetComponent<UnitMove>());
    if (!agent) agent.Reset(Owner().TryGetComponent<UnitAgent>());
    if (Carrier* stack = carrier.Get(); stack && !stack->Entity())
        Project::Helper::EcsComponentHelper::StorageHelper::CreateCarrier(*stack);
}

void TakeOutCustomer::SetTarget(engine::Vec3 pos, std::function<void()> onArrived) {
    engine::Ref<TakeOutCustomer> self(this);
    auto arrived = [self, onArrived = std::move(onArrived)] {
        if (onArrived) onArrived();
        // UnitAnim::SetBool throws without an animator, so its presence is tested first.
        if (self && self->unitAnim && self->unitAnim->Animator())
            self->unitAnim->SetBool(UnitAnim::IS_MOVING_HASH, false);
    };
    if (UnitAgent* walker = agent.Get())
        walker->SetTarget(pos, arrived);
    else {
        // Arrival runs inside this call, and the early return keeps the moving flag from being
        // switched on with no later arrival to switch it off.
        GetTransform().SetPosition(pos);
        arrived();
        return;
    }
    if (unitAnim && unitAnim->Animator()) unitAnim->SetBool(UnitAnim::IS_MOVING_HASH, true);
}

int TakeOutCustomer::curCount() const { return carrier ? carrier->Count() : 0; }

void TakeOutCustomer::TakeFoodFromPlayer() {
    // The previous hand-over is stopped first, so two routines never draw from the back carrier at
    // once.
    takeFoodCor_.Stop();
    takeFoodCor_ = engine::StartRoutine(*this, TakeFoodCor());
}

void TakeOutCustomer::ResetCustomer() {
    if (carrier) carrier->Clear();
}

// A missing key reads as 1, so the first visit counts as such until ExitRestaurant stores 0.
bool TakeOutCustomer::FirstTakeOutCustomerEnterRestaurant() { return PlayerPrefs::GetInt(FirstEnterKey, 1) == 1; }

void TakeOutCustomer::ExitRestaurant() {
    canReceiveFood = false;
    if (needBubble) needBubble->Hide();
    // Ends the pending waits before the walk out, so the food timer cannot trigger anger on a
    // customer who is already leaving.
    StopAll();
    EventCenter::Invoke("OnTakeOutCustomerBtnActive", false);
    engine::Ref<TakeOutCustomer> self(this);
    CustomerManager* manager = Manager();
    // The rest happens on arrival. The timers are refilled before EnterCor starts, since it counts
    // down from waitForEnterTimer.
    SetTarget(manager ? PointOf(manager->takeOutDisableTrans) : ParkPosition, [self] {
        TakeOutCustomer* c = self.Get();
        if (!c) return;
        c->GetTransform().SetPosition(ParkPosition);
        c->waitForFoodTimer = c->waitForFoodCD;
        c->waitForEnterTimer = c->waitForEnterCD;
        EventCenter::Invoke("OnTakeOutCustomerEnable", false);
        if (c->carrier) c->carrier->Clear();
        if (FirstTakeOutCustomerEnterRestaurant()) {
            PlayerPrefs::SetInt(FirstEnterKey, 0);
            EventCenter::Invoke("TakeOutCustomerBtnGuide");
        }
        c->enterCor_ = engine::StartRoutine(*c, c->EnterCor());
    });
}

// [SECTION] routines

engine::Task<void> TakeOutCustomer::EnterCor() {
    // Counting the field down in one-second steps lets EnableTakeOutRightNow cut the wait short:
    // if it sets 0 while 42 seconds remain, the next step makes it -1 and the loop ends.
    while (waitForEnterTimer > 0) {
        co_await engine::WaitSeconds(1);
        --waitForEnterTimer;
    }
    waitForEnterTimer = waitForEnterCD;
    engine::WaitUntil tableBuilt([] {
        TakeOutTable* table = TakeOutTable::Instance();
        return table && table->Level() > 0;
    });
    co_await tableBuilt;
    EventCenter::Invoke("OnTakeOutCustomerBtnActive", false);
    CustomerManager* manager = Manager();
    GetTransform().SetPosition(manager ? PointOf(manager->takeEnterTrans) : ParkPosition);
    // Must be cleared before SetTarget: without an agent the callback sets it inside that call,
    // and clearing it afterwards would leave the wait below without an end.
    arrived_ = false;
    engine::Ref<TakeOutCustomer> self(this);
    SetTarget(manager ? PointOf(manager->takeOutWaitTrans) : GetTransform().Position(), [self] {
        if (self) self->arrived_ = true;
    });
    engine::WaitUntil arrived([self] { return !self || self->arrived_; });
    co_await arrived;
    // The order opens from the focus callback, so canReceiveFood stays false until then.
    Focus(GetTransform().Position(), 1.5f, [self] {
        if (self) self->InitTakeOut();
    });
    if (TakeOutTable* table = TakeOutTable::Instance())
        if (::CameraController* camera = Managers::CameraController())
            camera->Focus(table->GetTransform().Position(), 0.6f, 11);
}

engine::Task<void> TakeOutCustomer::WaitForFoodCor() {
    while (waitForFoodTimer > 0) {
        co_await engine::WaitSeconds(1);
        --waitForFoodTimer;
    }
    waitForFoodTimer = waitForFoodCD;
    EventCenter::Invoke("OnTakeOutCustomerBtnActive", false);
    CloseTakeOutPanel();
    engine::Ref<TakeOutCustomer> self(this);
    // The shot gets 1.5 more than the angry wait in GetAngry: 7.5 for the default of 6.
    Focus(GetTransform().Position(), focusAngryTime + 1.5f, [self] {
        if (self) self->GetAngry();
    });
}

engine::Task<void> TakeOutCustomer::TakeFoodCor() {
    for (;;) {
        PlayerCarrier* back = playerBack_.Get();
        Carrier* own = carrier.Get();
        // Both counts are read afresh on each pass. The routine ends, rather than waits, when the
        // back carrier is empty or the order is full, so a new arrival or a call to
        // TakeFoodFromPlayer is needed to resume.
        if (!back || !own || back->IsEmpty() || own->Count() >= needCount) co_return;
        back->WithdrawObjToOtherStorage(*own);
        co_await engine::WaitSeconds(0.1);
        if (needBubble) needBubble->UpdateData(needType, own->Count());
    }
}

void TakeOutCustomer::InitTakeOut() {
    // Set before canReceiveFood opens the order, because TakeFoodCor stops at this count.
    needCount = 10 + Designer::RandomIndex(10);
    if (needBubble) {
        needBubble->Init({needType}, {needCount}, NeedBubble_Multiple::ShowType::MaxCountAndCurCount);
        needBubble->Show();
    }
    EventCenter::Invoke("OnTakeOutCustomerEnable", true);
    canReceiveFood = true;
    waitCor_ = engine::StartRoutine(*this, WaitForFoodCor());
}

void TakeOutCustomer::GetAngry() {
    if (needBubble) needBubble->Hide();
    if (carrier) carrier->Clear();
    // Closes the order for the whole angry wait, so a player who arrives now neither opens the
    // panel nor starts a hand-over.
    canReceiveFood = false;
    takeFoodCor_.Stop();
    if (unitAnim && unitAnim->Animator()) unitAnim->Animator()->SetTrigger("IsAngry");
    engine::Ref<TakeOutCustomer> self(this);
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine. Captures would be lost, because the lambda object dies at the end of this
    // statement while the routine is still waiting.
    angryCor_ = engine::StartRoutine(*this, [](engine::Ref<TakeOutCustomer> c, float wait) -> engine::Task<void> {
        co_await engine::WaitSeconds(wait);
        if (c) c->ExitRestaurant();
    }(self, focusAngryTime));
}

void TakeOutCustomer::StopAll() {
    enterCor_.Stop();
    waitCor_.Stop();
    takeFoodCor_.Stop();
    angryCor_.Stop();
}

void TakeOutCustomer::Focus(engine::Vec3 at, float freeze, std::function<void()> onFocused) {
    if (::CameraController* camera = Managers::CameraController()) {
        camera->Focus(at, freeze, 11, nullptr, std::move(onFocused));
        return;
    }
    // Without a camera the callback runs before Focus returns, so callers must have their state
    // ready first.
    if (onFocused) onFocused();
}

// [SECTION] registration

void TakeOutCustomer::Reflect(engine::Fields<TakeOutCustomer>& f) {
    f.Field("carrier", &TakeOutCustomer::carrier)
        .Field("waitForFoodCD", &TakeOutCustomer::waitForFoodCD)
        .Field("waitForEnterCD", &TakeOutCustomer::waitForEnterCD)
        .Field("needType", &TakeOutCustomer::needType)
        .Field("unitRotate", &TakeOutCustomer::unitRotate)
        .Field("unitAnim", &TakeOutCustomer::unitAnim)
        .Field("unitMove", &TakeOutCustomer::unitMove)
        .Field("agent", &TakeOutCustomer::agent)
        .Field("needBubble", &TakeOutCustomer::needBubble)
        .Field("focusAngryTime", &TakeOutCustomer::focusAngryTime);
}
