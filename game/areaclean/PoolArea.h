#pragma once
// A pool zone: dirty water behind an obstacle, cleaned by its pool machine. Its cleaning is saved
// under "PoolAreaClean_{area}_GameLevel{level}", so a restart keeps the pool clean as it keeps the
// grass and trash zones cleared, and each restaurant keeps its own pools.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/CleanPoolMachine.h"
#include "game/areaclean/IOriginalCleanArea.h"

class PoolArea : public engine::Component, public IOriginalCleanArea {
public:
    Area type = Area::StartArea;
    bool isSubArea = false, isInitialize = false;
    float clearPercent = 0;  // designer value
    engine::Ref<CleanPoolMachine> cleanPoolMachine;

    void Update() override;

    Area GetAreaType() const override { return type; }
    bool IsSubArea() const override { return isSubArea; }
    bool IsInitialize() const override { return isInitialize; }
    bool IsClean() const override;
    float ClearPercent() const override { return clearPercent; }
    void CleanArea() override;
    void Initialize() override;
    void StartArea() override;
    void ResetArea() override;

    static void Reflect(engine::Fields<PoolArea>& f) {
        f.Field("area", &PoolArea::type)
            .Field("isSubArea", &PoolArea::isSubArea)
            .Field("clearPercent", &PoolArea::clearPercent)
            .Field("cleanPoolMachine", &PoolArea::cleanPoolMachine);
    }

private:
    std::string SaveKey() const;
    bool Saved() const;
    bool recorded_ = false;
};
