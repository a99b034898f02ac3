#pragma once
// The registry of the UI step guides: collects the guides below it when it starts, registers their
// trigger events, and runs one when it is triggered.
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"

namespace engine {
template <class T>
class Fields;
}

namespace GameTutorial {

class SubStepGuideBase;

class UIGuideManager : public MonoSingleton<UIGuideManager> {
public:
    engine::Ref<SubStepGuideBase> CurrentStep;
    std::vector<engine::Ref<SubStepGuideBase>> allStepGuide;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void DeInit();
    void ExcudeGuide(SubStepGuideBase& subGuide);

    static void Reflect(engine::Fields<UIGuideManager>&) {}
};

}  // namespace GameTutorial
