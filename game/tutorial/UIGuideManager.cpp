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
    // The running guide keeps the mask's clicks: a second trigger of it changes nothing.
    if (!subGuide.IsRunning()) CurrentStep.Reset(&subGuide);
    subGuide.ExcudeGuide(nullptr, nullptr);
}

}  // namespace GameTutorial
