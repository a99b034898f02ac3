#include "game/tutorial/UIGuideManager.h"

#include "game/tutorial/SubStepGuideBase.h"

namespace GameTutorial {

void UIGuideManager::Start() { Init(); }

void UIGuideManager::OnDestroy() { DeInit(); }

void UIGuideManager::Init() {
    allStepGuide.clear();
    for (SubStepGuideBase* guide : Owner().GetComponentsInChildren<SubStepGuideBase>(false)) {
        allStepGuide.emplace_back(guide);
        guide->RegisterGuide();
    }
}

void UIGuideManager::DeInit() {
    for (const auto& guide : allStepGuide)
        if (guide) guide->RemoveRegisterGuide();
}

void UIGuideManager::ExcudeGuide(SubStepGuideBase& subGuide) {
    // The running guide keeps the mask's clicks: a second trigger of it changes nothing, and neither
    // does a guide that does not start (its button cannot answer), so another guide's mask still
    // passes its taps on.
    if (subGuide.IsRunning()) {
        subGuide.ExcudeGuide(nullptr, nullptr);
        return;
    }
    engine::Ref<SubStepGuideBase> previous = CurrentStep;
    CurrentStep.Reset(&subGuide);
    subGuide.ExcudeGuide(nullptr, nullptr);
    if (!subGuide.IsRunning() && previous && previous->IsRunning()) CurrentStep = previous;
}

}  // namespace GameTutorial
