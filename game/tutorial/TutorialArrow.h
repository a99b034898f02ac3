#pragma once
// A flat arrow strip on the ground from the player to a target. It follows the player every frame and
// points at the target's current position; its texture repeats with its length.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
class Renderer;
}  // namespace engine

namespace GameTutorial {

class TutorialArrow : public engine::Component {
public:
    engine::Ref<engine::Renderer> mr;  // the strip
    engine::Ref<engine::SceneObject> playerTran;
    engine::Ref<engine::SceneObject> target;  // empty while hidden
    float xscale = 1;  // the strip's width scale, read from the strip when the object wakes
    float yscale = 1;  // texture repeats per unit of length
    float height = 0;  // stored by ShowArrow; not used
    bool isShow = false;

    void Awake() override;
    void Update() override;

    void ShowArrow(engine::SceneObject& arrowTarget, float arrowHeight);
    void HideArrow();
    void SetScale(float x, float y);
    void DrawPath();
    // Lays the strip flat along the ground from start to end.
    void DrawLine(engine::Vec3 start, engine::Vec3 end);

    static void Reflect(engine::Fields<TutorialArrow>& f);
};

}  // namespace GameTutorial
