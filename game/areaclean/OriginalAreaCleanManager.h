#pragma once
// The level's registry of overgrown zones: every zone active below `areaRoot` when the manager wakes,
// sub-zones included, in scene order.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/framework/MonoSingleton.h"

class OriginalAreaCleanManager : public MonoSingleton<OriginalAreaCleanManager> {
public:
    int forbiddenLayers = 0;  // layer mask of the colliders zone generation keeps clear of
    engine::Ref<engine::SceneObject> areaRoot;

    void Awake() override;

    // The first zone of the area that is not a part of a combined zone, or null.
    IOriginalCleanArea* GetArea(Area area) const;
    std::vector<IOriginalCleanArea*> Areas() const;

    static void Reflect(engine::Fields<OriginalAreaCleanManager>& f) {
        f.Field("forbiddenLayers", &OriginalAreaCleanManager::forbiddenLayers).Field("areaRoot", &OriginalAreaCleanManager::areaRoot);
    }

private:
    std::vector<engine::Ref<engine::Component>> areaList_;
};
