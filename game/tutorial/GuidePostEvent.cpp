/*
 * Forwards a click on the mask to the guided button beneath it. PassEvent casts a ray at the click
 * position, looks for the running guide's shown object among the hits, marks the guide as
 * Operating and executes the click there.
 */
#include "game/tutorial/GuidePostEvent.h"

#include "engine/ui/EventSystem.h"
#include "game/tutorial/SubStepGuideBase.h"
#include "game/tutorial/UIGuideManager.h"

namespace GameTutorial {

void GuidePostEvent::OnPointerClick(const engine::PointerEventData& eventData) { PassEvent(eventData); }

engine::SceneObject* GuidePostEvent::PassEvent(const engine::PointerEventData& data) {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::Current().RaycastAll(data.position);
    if (hits.empty()) return nullptr;
    UIGuideManager* manager = UIGuideManager::Instance();
    SubStepGuideBase* guide = manager ? manager->CurrentStep.Get() : nullptr;
    engine::SceneObject* shown = guide ? guide->CurrentShowObj() : nullptr;
    engine::SceneObject* landed = data.pointerCurrentRaycast.object ? data.pointerCurrentRaycast.object : &Owner();
    for (const engine::RaycastResult& hit : hits) {
        // A non-null shown implies a non-null guide, which is what allows the guide to be used
        // below.
        if (hit.object == landed || hit.object == &Owner() || !shown || hit.object != shown) continue;
        // Set before the click runs: the handler may hide the button or start another step, and a
        // later write could overwrite the state that step has just set.
        guide->CurrentShowState = SubStepGuideBase::ShowObjState::Operating;
        engine::PointerEventData passed = data;
        passed.pointerCurrentRaycast = hit;
        return engine::EventSystem::Current().ExecuteClick(*shown, passed);
    }
    return nullptr;
}

}  // namespace GameTutorial
