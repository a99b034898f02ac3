#pragma once
// One area's regrowing floor: a grass layer whose "_BaseColor" alpha is the grass height and whose
// paint layer is the grass still standing. Whether it takes part is saved per area under
// "LoopGrassFloor_" + the area's name.
#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/progression/Area.h"

class LoopGrassFloor : public engine::Component {
public:
    bool isActive = false;  // default of the saved flag
    Area area = Area::StartArea;
    engine::Ref<engine::Renderer> loopGrassRenderer;
    engine::Ref<engine::PaintLayer> paintableTexture;

    bool IsActive() const;
    void SetIsActive(bool active);
    // Share of grass paint still standing, 0..1.
    float RemainingRatio() const;
    void SetHeight(float alpha);
    void ClearPaint();

    static void Reflect(engine::Fields<LoopGrassFloor>& f) {
        f.Field("isActive", &LoopGrassFloor::isActive)
            .Field("area", &LoopGrassFloor::area)
            .Field("loopGrassRenderer", &LoopGrassFloor::loopGrassRenderer)
            .Field("paintableTexture", &LoopGrassFloor::paintableTexture);
    }
};
