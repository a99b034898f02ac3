/*
 * Carries the player's stack and makes it lean while moving and spring back after a stop.
 * FixedUpdate turns movement into a smoothed shift, and AdjustMovementPosition spreads that shift
 * over the slots. The store and withdraw methods hand the real work to the carrier base and then
 * play a sound whose pitch follows the item count. Update watches for the stack becoming full or
 * not full and switches the label.
 */
#include "game/stations/PlayerCarrier.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/device/Haptics.h"
#include "engine/log/Log.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/Sound.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/Item.h"

void PlayerCarrier::Start() {
    Carrier::Start();
    // Starts at the current place, so the distance from the world origin is not taken for
    // movement.
    prePosition = GetTransform().Position();
}

void PlayerCarrier::Update() { UpdateCapacityLabel(); }

void PlayerCarrier::FixedUpdate() {
    if (!curveData || slots.size() < 2) return;
    const float dt = engine::Time::FixedDeltaTime();
    // Guards the division by dt below.
    if (dt <= 0) return;
    const engine::Vec3 position = GetTransform().Position();
    const engine::Vec3 v = (position - prePosition) * (1.f / dt) * curveData->ShiftMultiplier;
    // Moves a fraction of the way to the new velocity each step, so the lean builds up gradually:
    // a step of 0.02 s closes 0.1 of the gap.
    const float k = std::clamp(dt * 5, 0.f, 1.f);
    movementVec = movementVec + (v - movementVec) * k;
    prePosition = position;
    const engine::Quat toLocal = BasePoint().Rotation().Inverse();
    // Standing still: the first such step stores the remaining lean and starts the spring, and
    // later steps play it out.
    if (engine::Vec3::Dot(v, v) < 1e-10f) {
        if (isSpring) {
            timer -= dt;
            if (timer <= 0) {
                isSpring = false;
                AdjustMovementPosition(engine::Vec3::Zero());
            } else {
                // The curve is read at 1 - timer while timer counts down from sprintDuration; with
                // a duration of 1 it runs from 0 to 1.
                AdjustMovementPosition(springShift * curveData->SpringCurve.Evaluate(1 - timer));
            }
        } else if (engine::Vec3::Dot(movementVec, movementVec) >= 1e-10f) {
            isSpring = true;
            timer = sprintDuration;
            // Only the part along the base point's local z is kept, so sideways and vertical
            // movement do not bend the stack.
            springShift = {0, 0, (toLocal * movementVec).z};
            // Without this the leftover velocity would start another spring as soon as this one
            // ends.
            movementVec = engine::Vec3::Zero();
        }
        return;
    }
    // Moving again cancels a running spring, and the lean follows the movement at once.
    isSpring = false;
    AdjustMovementPosition({0, 0, (toLocal * movementVec).z});
}

void PlayerCarrier::Store(engine::SceneObject* itemObj) {
    Carrier::Store(itemObj);
    PlayWithDrawSfx();
}

// Takes nothing and returns null; items leave through the overload that names a type.
engine::SceneObject* PlayerCarrier::Withdraw() {
    engine::Log::Error("PlayerCarrier Withdraw Func is EMPTY!");
    PlayWithDrawSfx();
    return nullptr;
}

engine::SceneObject* PlayerCarrier::Withdraw(ItemType itemType) {
    Item* item = TakeTopmostOfType(itemType);
    // A type that is not carried leaves no trace: no sound, no count, no event.
    if (!item) return nullptr;
    PlayWithDrawSfx();
    Data::ItemRecordData().AddItemCarryCount(itemType, 1);
    EventCenter::Invoke<ItemType>("OnRackStoreItemFromPlayer", itemType);
    return &item->Owner();
}

void PlayerCarrier::RecycleWithdrawToTransform(engine::Transform& transform, std::function<void()> onItemRecycle) {
    Carrier::RecycleWithdrawToTransform(transform, std::move(onItemRecycle));
    PlayWithDrawSfx();
}

void PlayerCarrier::WithdrawObjToOtherStorage(Storage& storage) {
    Carrier::WithdrawObjToOtherStorage(storage);
    PlayWithDrawSfx();
}

void PlayerCarrier::WithdrawObjToOtherCarrier(Carrier& carrier) {
    PostTransferTo(carrier);
    PlayWithDrawSfx();
}

void PlayerCarrier::Clear() { Carrier::Clear(); }

void PlayerCarrier::SetEnable(bool enable) {
    // Disabling also drops everything carried; enabling only sets the flag.
    if (!enable) Clear();
    isEnabled = enable;
}

void PlayerCarrier::SetCapacityLabel() { ShowCapacityLabel(isFullFlag); }

void PlayerCarrier::ShowCapacityLabel(bool show) {
    engine::SceneObject* label = maxLabel.Get();
    if (!label) return;
    label->SetActive(show);
    if (!show) return;
    engine::Transform& t = label->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    // The height is worked out only when the label is shown; x and z keep their values.
    t.SetLocalPosition({p.x, StackHeight() + 2, p.z});
}

void PlayerCarrier::UpdateCapacityLabel() {
    const bool full = IsFull();
    // Acts only on a change, so the label is not touched in every frame.
    if (full == isFullFlag) return;
    isFullFlag = full;
    SetCapacityLabel();
}

float PlayerCarrier::WithdrawPitch(int count, bool audioGroupA) {
    if (!audioGroupA) return 1;
    // More items sound higher: 0 gives 0.8, 10 gives 1.0, and from 60 on it stays at 2.0. Outside
    // the audio group the pitch is 1.
    return std::clamp(count * 0.02f + 0.8f, 0.8f, 2.0f);
}

void PlayerCarrier::PlayWithDrawSfx() {
    if (AudioManager* audio = Managers::Audio())
        audio->PlaySfx(Sound::SoundType::Withdraw, 0.8f, WithdrawPitch(Count(), ABTest::ABTestManager::GetABTest(ABTestKey::AudioAB)));
    Managers::Vibrate().Haptic(engine::HapticPreset::Selection);
}

void PlayerCarrier::AdjustMovementPosition(engine::Vec3 shift) {
    // At least 4, which avoids dividing by 0 at capacity 1 and keeps small stacks stiffer: at
    // capacity 3 the top item reads the curve at 2/4 = 0.5.
    const float d = static_cast<float>(std::max(maxCapacity - 1, 4));
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        const float f = curveData ? curveData->YCurve.Evaluate(static_cast<float>(i) / d) : 0;
        // Measured from the resting position each time, so shifts do not add up. The minus sign
        // makes the items trail behind the movement.
        slot.adjustedLocalPos = slot.initialLocalPos - shift * f;
        // A still slot gets its new position recorded, but its item is not moved here.
        if (Item* item = slot.item.Get(); item && !slot.isStill) item->GetTransform().SetLocalPosition(slot.adjustedLocalPos);
    }
}

void PlayerCarrier::Reflect(engine::Fields<PlayerCarrier>& f) {
    ReflectStorage(f);
    f.Field("isEnabled", &PlayerCarrier::isEnabled)
        .Field("maxLabel", &PlayerCarrier::maxLabel)
        .Field("sprintDuration", &PlayerCarrier::sprintDuration)
        .Custom("curveData", [](const engine::Json& j, PlayerCarrier& carrier, engine::ReadContext& ctx) {
            // A null or empty path leaves no curve, and FixedUpdate then does nothing.
            carrier.curveData.reset();
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
            if (!j.is_string()) ctx.Fail("curveData", "expected the resource path of a stack curve");
            carrier.curveData = engine::Resources::Current().TryLoad<CarrierStackCurve>(j.get<std::string>());
            if (!carrier.curveData) ctx.Fail("curveData", "no stack curve at '" + j.get<std::string>() + "'");
        });
}
