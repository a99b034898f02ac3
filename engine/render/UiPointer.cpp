/*
 * Turns window presses and releases into UI clicks. Press raycasts the point and remembers both
 * the object hit and the nearest object, itself or an ancestor, with an active click handler.
 * Release raycasts again and runs the click only if the new hit leads to that same handler object,
 * so sliding between two children of one button still clicks it.
 */
#include "engine/render/UiPointer.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UIScreen.h"

namespace engine::render {

namespace {

// The object whose handler a click on `object` reaches (as EventSystem::ExecuteClick walks).
SceneObject* ClickTarget(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (dynamic_cast<IPointerClickHandler*>(&c) && c.IsActiveAndEnabled()) return o;
        }
    return nullptr;
}

struct Hit {
    SceneObject* object = nullptr;
    RaycastResult result;
};

Hit TopmostHit(Application& app, Vec2 topLeft) {
    // Raycasts take y from the bottom: on a screen 720 high, a point 100 from the top becomes y
    // 620.
    Vec2 point{topLeft.x, app.GetOrAddService<UIScreen>().size.y - topLeft.y};
    auto hits = app.GetOrAddService<EventSystem>().RaycastAll(point);
    if (hits.empty()) return {};
    return {hits.front().object, hits.front()};
}

}  // namespace

bool UiPointer::Press(Application& app, Vec2 screenPixelsTopLeft) {
    Hit hit = TopmostHit(app, screenPixelsTopLeft);
    pressed_ = hit.object != nullptr;
    hit_.Reset(hit.object);
    // This may be null while the press still counts as the UI's; Release then clicks nothing.
    clickTarget_.Reset(ClickTarget(hit.object));
    return pressed_;
}

void UiPointer::Release(Application& app, Vec2 screenPixelsTopLeft) {
    // The press is cleared before the early returns and before the handler runs, so neither path
    // leaves it pending.
    bool wasPressed = pressed_;
    pressed_ = false;
    SceneObject* pressedTarget = clickTarget_.Get();
    SceneObject* pressedHit = hit_.Get();
    hit_.Reset();
    clickTarget_.Reset();
    if (!wasPressed || !pressedTarget || !pressedHit) return;
    Hit hit = TopmostHit(app, screenPixelsTopLeft);
    if (!hit.object || ClickTarget(hit.object) != pressedTarget) return;
    PointerEventData data;
    data.position = hit.result.screenPosition;
    data.pointerCurrentRaycast = hit.result;
    app.GetOrAddService<EventSystem>().ExecuteClick(*pressedHit, data);
}

bool UiPointer::Tap(Application& app, Vec2 screenPixelsTopLeft) {
    bool took = Press(app, screenPixelsTopLeft);
    Release(app, screenPixelsTopLeft);
    return took;
}

bool UiPointer::TapAtReference(Application& app, Vec2 referencePoint) {
    const UIScreen& screen = app.GetOrAddService<UIScreen>();
    const Vec2 bottomLeft = screen.FromReference(referencePoint);
    // Flipped to top left because TopmostHit flips it back.
    return Tap(app, {bottomLeft.x, screen.size.y - bottomLeft.y});
}

}  // namespace engine::render
