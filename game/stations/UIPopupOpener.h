#pragma once
// A world-space page that pops up while the player stands in this object's volume and shrinks away
// when the player leaves or the opener is switched off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
template <class T>
class Fields;
}  // namespace engine

class UIPopupOpener : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiPage;
    engine::Vec3 originalScale{1, 1, 1};

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<UIPopupOpener>& f);

private:
    void PopIn();
    void PopOut();
};
