/*
 * Counts down frame by frame and, at zero, puts one new item into the storage and counts it in the
 * production report. Locking or build level 0 freezes the countdown where it stands.
 */
#include "game/stations/ProductionHouse.h"

#include "engine/core/Time.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/ProductionReport.h"

void ProductionHouse::Update() {
    if (!_isUnlocked || Level() <= 0) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    // The restart drops any overshoot, so a long frame yields one item, not several. It also
    // precedes the full check in Product, so a full storage is tried again only after a whole
    // interval.
    timer = productInterval;
    Product();
}

int ProductionHouse::Level() const {
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

void ProductionHouse::Product() {
    NormalStorage* target = storage.Get();
    if (!target || target->IsFull()) return;
    target->Store(&CookingCycle::MakeItem(itemType, productPos ? productPos->GetTransform() : GetTransform()));
    ProductionReport::Produced(itemType);
}

BuildableObject* ProductionHouse::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ProductionHouse::InitBuild() {
    if (NormalStorage* target = storage.Get()) target->Init(itemType, target->maxCapacity);
}

void ProductionHouse::OnUpgrade(int /*level*/) { InitBuild(); }

void ProductionHouse::Unlock() {
    SetUnlock(true);
    CookingCycle::ScaleIn(visiable.Get());
}

void ProductionHouse::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    CookingCycle::SetActive(visiable, unlock);
}
