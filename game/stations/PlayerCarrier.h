#pragma once
// The player's front or back stack: a carrier that sways while the player moves, shows a "full"
// label above itself, plays the withdraw sound and haptic, counts carried items and raises
// "OnRackStoreItemFromPlayer" for every item taken out by type.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/stations/Carrier.h"
#include "game/stations/CarrierStackCurve.h"

class PlayerCarrier : public Carrier {
public:
    bool isEnabled = true;  // stations that hand items to the player skip a disabled carrier
    bool needAnim = true;
    engine::Ref<engine::SceneObject> maxLabel;
    engine::Vec3 prePosition{};
    engine::Vec3 movementVec{};
    engine::Vec3 springShift{};
    bool isSpring = false;
    float sprintDuration = 1;  // seconds of a spring-back
    float timer = 0;           // seconds of spring-back left
    std::shared_ptr<const CarrierStackCurve> curveData;  // read from a designer asset by path
    bool isFullFlag = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Store(engine::SceneObject* itemObj) override;
    engine::SceneObject* Withdraw() override;
    engine::SceneObject* Withdraw(ItemType itemType) override;
    void RecycleWithdrawToTransform(engine::Transform& transform, std::function<void()> onItemRecycle) override;
    void WithdrawObjToOtherStorage(Storage& storage) override;
    void WithdrawObjToOtherCarrier(Carrier& carrier);
    void Clear() override;
    // Disabling empties the carrier first.
    void SetEnable(bool enable);

    // Shows the label at the stack's height + 2 when full, hides it otherwise.
    void SetCapacityLabel();
    void ShowCapacityLabel(bool show);
    void UpdateCapacityLabel();
    // The Withdraw sound at volume 0.8 (pitch rising with the count for group A of AudioAB) and the
    // selection haptic.
    void PlayWithDrawSfx();
    // Each slot's rest position minus the shift weighted by the stack curve; landed items follow.
    void AdjustMovementPosition(engine::Vec3 shift);

    // The withdraw sound's pitch for a count of items.
    static float WithdrawPitch(int count, bool audioGroupA);

    static void Reflect(engine::Fields<PlayerCarrier>& f);
};
