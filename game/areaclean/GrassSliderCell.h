#pragma once
// The HUD cell that fills with the clearing progress of the start area's overgrown zone and hides
// itself once that zone is clear. The tutorials show and hide it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "game/progression/Area.h"

class IOriginalCleanArea;

class GrassSliderCell : public engine::Component {
public:
    engine::Ref<engine::Image> fill;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGrassAreaClean(Area area);

    static void Reflect(engine::Fields<GrassSliderCell>& f) { f.Field("fill", &GrassSliderCell::fill); }

private:
    // The zone is a component of the level: held by handle, as the HUD outlives levels.
    engine::Ref<engine::Component> targetArea_;
    IOriginalCleanArea* Target() const;
};
