/*
 * Finds what lies under a screen point and delivers clicks to it. RaycastAll sorts the drawn
 * canvases from front to back and collects the hit graphics of each, topmost first. Click takes
 * the first hit and ExecuteClick climbs from it to a component that handles clicks.
 * ClickButtonNamed finds its object by name instead, using RaycastAll only to choose between
 * several, and ends in the same ExecuteClick.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A canvas that draws as a unit: a root canvas, or a nested one with its own sorting.
struct DrawGroup {
    Canvas* canvas;
    bool overlay;
    int sortingOrder;
    // Position in the list of collected groups; it breaks ties between equal sorting orders.
    size_t sceneIndex;
};

bool StartsOwnGroup(Canvas& canvas) { return canvas.IsRootCanvas() || canvas.overrideSorting; }

// Walks one group's objects, parents before children and earlier siblings before later ones,
// adding hits from back to front. It holds references to the group and the hit list, so it must
// not outlive either.
class GroupCollector {
public:
    GroupCollector(Vec2 point, const DrawGroup& group, std::vector<RaycastResult>& hits)
        : point_(point), group_(group), hits_(hits), camera_(group.canvas->EventCamera()) {}

    void Visit(SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (Canvas* c = object.TryGetComponent<Canvas>(); c && c != group_.canvas) {
            // A nested canvas with its own sorting is collected by RaycastAll as a separate group,
            // so entering it here would report its hits twice. A disabled one hides its whole
            // subtree.
            if (StartsOwnGroup(*c) || !c->Enabled()) return;
        }
        // Counts each visited object, with or without graphics; several graphics on one object
        // share a depth.
        int depth = depth_++;
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->Enabled() || !g->raycastTarget) continue;
            RectTransform* rect = g->TryGetRectTransform();
            // Skips the graphic, not the children: a group below that ignores its parents may
            // still allow raycasts.
            if (!rect || !CanvasGroup::AllowsRaycasts(object)) continue;
            if (!rect->RectangleContainsScreenPoint(point_, camera_)) continue;
            hits_.push_back({&object, g, group_.canvas, group_.sortingOrder, depth, point_});
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.GetChild(i));
    }

private:
    Vec2 point_;
    const DrawGroup& group_;
    std::vector<RaycastResult>& hits_;
    const ICanvasCamera* camera_;
    int depth_ = 0;
};

}  // namespace

EventSystem& EventSystem::Current() { return Application::Current().GetOrAddService<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<DrawGroup> groups;
    for (SceneObject* o : SceneObject::AllObjects(false)) {
        Canvas* c = o->TryGetComponent<Canvas>();
        // World-space labels sit in the scene; a press on them belongs to the joystick.
        if (!c || !StartsOwnGroup(*c) || !c->IsDrawn() || c->IsWorldSpace()) continue;
        // Camera mode without a bound camera counts as overlay.
        bool overlay = c->RootCanvas().renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
                       !c->RootCanvas().WorldCamera();
        groups.push_back({c, overlay, c->sortingOrder, groups.size()});
    }
    auto key = [](const DrawGroup& g) { return std::tuple(g.overlay, g.sortingOrder, g.sceneIndex); };
    // Descending by overlay, then order, then index: an overlay canvas with order 0 comes before a
    // camera canvas with order 10. The index is unique, so the result does not depend on the sort
    // being stable.
    std::sort(groups.begin(), groups.end(), [&](auto& a, auto& b) { return key(a) > key(b); });

    std::vector<RaycastResult> hits;
    for (const DrawGroup& g : groups) {
        size_t first = hits.size();
        GroupCollector(screenPoint, g, hits).Visit(g.canvas->Owner());
        // Reverses only this group's hits, putting its last visited object first while the groups
        // in front keep their places.
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
    return hits;
}

SceneObject* EventSystem::Click(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    PointerEventData data;
    data.position = screenPoint;
    // Only the front hit counts: if neither it nor its ancestors handle clicks, nothing behind it
    // is tried.
    data.pointerCurrentRaycast = hits.front();
    return ExecuteClick(*hits.front().object, data);
}

SceneObject* EventSystem::ExecuteClick(SceneObject& object, PointerEventData eventData) {
    for (SceneObject* o = &object; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            auto* handler = dynamic_cast<IPointerClickHandler*>(&c);
            // An inactive or disabled handler does not absorb the click; the search goes on to
            // other components and then the parents.
            if (!handler || !c.IsActiveAndEnabled()) continue;
            // The target stays the object that was hit, while pointerPress names the one that
            // handles it, such as a label and the button around it.
            eventData.target = &object;
            eventData.pointerPress = o;
            handler->OnPointerClick(eventData);
            return o;
        }
    }
    return nullptr;
}

namespace {

// A button on a canvas that is switched off (a hidden dialog) is not on screen: nobody can press it.
bool OnShownCanvas(SceneObject& object) {
    // The nearest canvas decides, and its IsDrawn already takes in the canvases above. An object
    // under no canvas counts as shown.
    for (SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->TryGetComponent<Canvas>()) return c->IsDrawn();
    return true;
}

// The button a pointer at the middle of `object` would reach first, when that is `object` itself:
// a dialog opened over another covers the buttons of the one below.
bool OnTop(const EventSystem& events, SceneObject& object) {
    RectTransform* rect = object.TryGetComponent<RectTransform>();
    Canvas* canvas = object.TryGetComponentInParent<Canvas>();
    if (!rect || !canvas) return false;
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners, mapped with the canvas's camera so that it matches
    // what RaycastAll expects.
    const Vec2 middle = RectTransform::WorldToScreenPoint(canvas->EventCamera(), (corners[0] + corners[2]) * 0.5f);
    const auto hits = events.RaycastAll(middle);
    if (hits.empty()) return false;
    // The front hit may be a child such as the button's label, so its ancestors are compared too.
    for (SceneObject* o = hits.front().object; o; o = o->Parent())
        if (o == &object) return true;
    return false;
}

}  // namespace

SceneObject* EventSystem::ClickButtonNamed(std::string_view name) {
    std::vector<SceneObject*> candidates;
    for (SceneObject* o : SceneObject::AllObjects(false)) {
        if (o->Name() != name || !o->ActiveInHierarchy() || !OnShownCanvas(*o)) continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* widget = dynamic_cast<Selectable*>(&o->ComponentAt(i));
            // The widget must be both selectable and a click handler, and interactable now. The
            // break keeps an object with several such components from being listed twice.
            if (widget && dynamic_cast<IPointerClickHandler*>(widget) && widget->IsInteractable()) {
                candidates.push_back(o);
                break;
            }
        }
    }
    if (candidates.empty()) return nullptr;
    // Of several shown buttons of one name, the one on top; when none is (a guide's mask over all),
    // the first, as before.
    SceneObject* chosen = candidates.front();
    // A single candidate is clicked without this test, even when something covers it.
    if (candidates.size() > 1)
        for (SceneObject* o : candidates)
            if (OnTop(*this, *o)) {
                chosen = o;
                break;
            }
    PointerEventData data;
    // Returns the named object itself, not the ancestor that may have handled the click.
    return ExecuteClick(*chosen, data) ? chosen : nullptr;
}

}  // namespace engine
