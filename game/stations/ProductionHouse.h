#pragma once
// A build spot producer without a cook: while unlocked and built it makes one item into its storage
// every productInterval seconds, the first on its first frame.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/stations/NormalStorage.h"

class ProductionHouse : public engine::Component, public IBuildable, public ILockObj {
public:
    ItemType itemType = ItemType::NULL_;
    engine::Ref<engine::SceneObject> assistantPoint;
    engine::Ref<NormalStorage> storage;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> productPos;
    float productInterval = 2;  // seconds between two items
    float timer = 0;

    void Update() override;

    int Level() const;
    // One item unless the storage is full.
    virtual void Product();

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<ProductionHouse>& f) {
        f.Field("itemType", &ProductionHouse::itemType)
            .Field("assistantPoint", &ProductionHouse::assistantPoint)
            .Field("storage", &ProductionHouse::storage)
            .Field("visiable", &ProductionHouse::visiable)
            .Field("productPos", &ProductionHouse::productPos)
            .Field("productInterval", &ProductionHouse::productInterval);
    }

private:
    bool _isUnlocked = false;
    engine::Ref<BuildableObject> _build;
};
