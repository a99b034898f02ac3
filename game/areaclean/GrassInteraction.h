#pragma once
// Feeds the mower's work point to the grass material's push inputs ("_PlayerPos", "_PushRadius") of
// the tufts in the grid cells round it.
#include <utility>

#include "engine/anim/MaterialPropertyBlock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/QuadtreeContainer.h"

class GrassInteraction : public engine::Component {
public:
    float interactionRadius = 3;
    engine::Ref<QuadtreeContainer> quadtreeContainer;

    void Initialize();
    // `workPoint`: the current machine's work point.
    void UpdateGrassInteraction(engine::Vec3 workPoint);
    std::pair<int, int> GetGridPosition(engine::Vec3 position) const;

    static void Reflect(engine::Fields<GrassInteraction>& f) {
        f.Field("interactionRadius", &GrassInteraction::interactionRadius).Field("quadtreeContainer", &GrassInteraction::quadtreeContainer);
    }

private:
    int GridSize() const;
    engine::MaterialPropertyBlock propertyBlock_;
};
