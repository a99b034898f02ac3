#pragma once
// A burst of icons that fly from a source (a claimed reward) into a target (a currency counter). The
// burst removes its own object once its last icon has arrived; it is never parked in a pool.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIParticleBurst.h"

class UIObjectBurst : public engine::Component {
public:
    engine::Ref<engine::UIParticleBurst> particleImage;
    int particleCount = 10;  // icons per burst (designer data)

    // A burst from "UIParticles/UIItemExplore" under canvasParent, bound to source and target and
    // drawing the sprite; not started.
    static UIObjectBurst& Create(engine::SceneObject& source, engine::SceneObject& target,
                                 engine::SceneObject& canvasParent, const std::string& sprite);
    void Play();
    void RecycleParticle();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Fields<UIObjectBurst>& f);

private:
    engine::Ref<engine::SceneObject> source_;
    engine::Ref<engine::SceneObject> target_;
    engine::Ref<engine::UIParticleBurst> listenedTo_;
    int listener_ = 0;
};
