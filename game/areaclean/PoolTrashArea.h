#pragma once
// A zone of trash round a dirty pool: the trash part is cleared first (and raises "OnGrassAreaClean"
// for the area), then the pool part's machine runs; the whole is clean when the pool is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/PoolArea.h"
#include "game/areaclean/TrashArea.h"

class PoolTrashArea : public engine::Component, public IOriginalCleanArea {
public:
    Area type = Area::StartArea;
    bool isSubArea = false, isInitialize = false, isClean = false;
    engine::Ref<TrashArea> trashInteractionArea;
    engine::Ref<PoolArea> poolInteractionArea;

    Area GetAreaType() const override { return type; }
    bool IsSubArea() const override { return isSubArea; }
    bool IsInitialize() const override { return isInitialize; }
    bool IsClean() const override { return isClean; }
    float ClearPercent() const override { return trashInteractionArea ? trashInteractionArea->ClearPercent() : 0; }
    void CleanArea() override;
    void Initialize() override;
    void StartArea() override;
    void ResetArea() override;

    static void Reflect(engine::Fields<PoolTrashArea>& f) {
        f.Field("area", &PoolTrashArea::type)
            .Field("isSubArea", &PoolTrashArea::isSubArea)
            .Field("trashInteractionArea", &PoolTrashArea::trashInteractionArea)
            .Field("poolInteractionArea", &PoolTrashArea::poolInteractionArea);
    }

private:
    engine::Task<void> StartSteps();
};
