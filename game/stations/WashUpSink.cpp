/*
 * Takes what the player carries and pays for it while the player stands in the trigger of an
 * active sink. The trigger callbacks only record the player and the playerInRange flag; Update
 * runs the countdown and hands the player to RecyclePlayerCarrier, which picks the carriers by
 * recycleType and pays for each throw through the currency model. WithdrawCarrierToRecyclePoint
 * makes the same throw without pay, and Recycle flies a loose object in and destroys it.
 * RecycleTransform gives the landing point for all of them.
 */
#include "game/stations/WashUpSink.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/simulation/Player.h"
#include "game/stations/Carrier.h"
#include "game/stations/Designer.h"
#include "game/stations/Item.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/StorageItemMoveHandle.h"
#include "game/ui/CollectPop.h"
#include "game/simulation/RoadStats.h"

namespace EatInSystem {

void WashUpSink::Update() {
    if (!playerInRange || !IsActive()) return;
    // The countdown runs only with the player in range and starts at 0, so the first throw comes
    // on the first such frame. It is then set to the full interval rather than topped up, so one
    // 0.5 s frame still gives one round of throws, not six.
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    timer = Designer::WITHDRAW_INTERVAL;
    if (Player* player = ScenePlayer()) RecyclePlayerCarrier(*player);
}

void WashUpSink::OnTriggerEnter(engine::Collider& other) {
    // The name is compared, not the tag: staff and customers never carry it.
    if (other.Owner().Name() != "Player") return;
    // The flag is set even when no Player component is found above the collider; ScenePlayer then
    // falls back to the tag search.
    if (Player* player = other.Owner().TryGetComponentInParent<Player>()) player_.Reset(player);
    playerInRange = true;
}

void WashUpSink::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Name() == "Player") playerInRange = false;
}

void WashUpSink::Unlock() {
    SetUnlock(true);
    engine::SceneObject* shown = visiable.Get();
    if (!shown) return;
    engine::Transform& t = shown->GetTransform();
    // The model grows from nothing to the sink's own local scale, not to the scale the model had
    // before. SetUnlock alone shows it without this animation.
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Tween::LocalScale(t, GetTransform().LocalScale(), 0.4f).SetEase(engine::Ease::OutBack).SetTarget(*shown);
}

void WashUpSink::SetUnlock(bool unlock) {
    isUnlocked_ = unlock;
    if (engine::SceneObject* shown = visiable.Get()) shown->SetActive(unlock);
}

void WashUpSink::RecyclePlayerCarrier(Player& player) {
    // The price is read once per round, so with AllCarrier both carriers are paid at the same base
    // value and one round can pay twice.
    const double baseCashValue = player.RecycleTrashMoney();
    PlayerCarrier* front = player.FrontCarrier.Get();
    PlayerCarrier* back = player.backCarrier.Get();
    switch (recycleType) {
        case RecycleType::FrontCarrier:
            if (front) RecyclePlayerCarrier(*front, baseCashValue);
            break;
        case RecycleType::BackCarrier:
            if (back) RecyclePlayerCarrier(*back, baseCashValue);
            break;
        case RecycleType::AllCarrier:
            if (front) RecyclePlayerCarrier(*front, baseCashValue);
            if (back) RecyclePlayerCarrier(*back, baseCashValue);
            break;
        default:
            engine::Log::Error("不存在当前类型！");
            break;
    }
}

void WashUpSink::RecyclePlayerCarrier(Carrier& carrier, double baseCashValue) {
    if (carrier.IsEmpty()) return;
    // The top item has to be looked at before the throw below takes it off the carrier, since its
    // kind sets the price.
    const Slot* top = carrier.Slots().back().get();
    const Item* item = top ? top->item.Get() : nullptr;
    double value = baseCashValue;
    // The percentage is used as a fraction: a base of 10 with 0.5 pays 10 * 1.5 = 15.
    if (item && item->isRvItem) value = baseCashValue * (1.0 + Config::SundryConfig().RvTableTrashIncreasePercent());

    carrier.RecycleWithdrawToTransform(RecycleTransform(), nullptr);

    CurrencyDataModel& wallet = Data::Currency();
    const double added = wallet.AddCash(value, "Money_Gain", "WashUpSink_Player");
    ++Project::GamePlay::RoadStats::Current().trashSunk;
    wallet.Save();
    Player* player = ScenePlayer();
    const engine::Vec3 at = player ? player->Position() : carrier.GetTransform().Position();
    // The pop shows the amount AddCash returned, not the value asked for, so it agrees with what
    // the wallet reports.
    CollectPop::Create(CollectPopName::MoneyPop, at, added);

    EventCenter::Invoke("Task_OnPlayerDropTrash");
}

void WashUpSink::WithdrawCarrierToRecyclePoint(Carrier& carrier) {
    carrier.RecycleWithdrawToTransform(RecycleTransform(), nullptr);
}

void WashUpSink::Recycle(engine::SceneObject& go) {
    // The callback runs after the flight, when the object may already be gone; the Ref lets it
    // check instead of keeping a bare pointer.
    engine::Ref<engine::SceneObject> thrown(&go);
    StorageItemMoveHandle::FlyToPosition(go, RecycleTransform().Position(), engine::Quat::Identity(), 0.4f, 1.f,
                                         [thrown] {
                                             if (engine::SceneObject* o = thrown.Get()) Managers::Resource().Destory(*o);
                                         });
}

Player* WashUpSink::ScenePlayer() {
    // The cached player is dropped once it is being destroyed, and the tag search then refills the
    // cache. The result can still be null, so callers check it.
    if (player_ && !player_->IsDestroying()) return player_.Get();
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
    player_.Reset(tagged ? tagged->TryGetComponent<Player>() : nullptr);
    return player_.Get();
}

engine::Transform& WashUpSink::RecycleTransform() const {
    engine::SceneObject* point = recyclePoint.Get();
    return point ? point->GetTransform() : GetTransform();
}

void WashUpSink::Reflect(engine::Fields<WashUpSink>& f) {
    f.Field("needLock", &WashUpSink::needLock)
        .Field("visiable", &WashUpSink::visiable)
        .Field("recyclePoint", &WashUpSink::recyclePoint)
        .Field("cleanerPoint", &WashUpSink::cleanerPoint)
        .Field("recycleType", &WashUpSink::recycleType);
}

}  // namespace EatInSystem
