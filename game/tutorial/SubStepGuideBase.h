#pragma once
// A UI step guide: a list of named steps, each a routine on the guide that opens the guidance mask
// over one button and waits until that very button is tapped through the mask. A guide starts when
// its trigger event is raised; a trigger raised while its steps still run is ignored.
//
// A guide never holds the screen for a button that cannot answer: it does not start when its targets
// are missing (the button, its guide rectangle, the dialog the button opens), and a step whose button
// is hidden or gone while it waits closes the mask and ends the guide.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "game/tutorial/GuideStepInfo.h"

namespace engine {
class RectTransform;
}

namespace GameTutorial {

class SubStepGuideBase : public engine::Component {
public:
    enum class ShowObjState { WaitForOperate = 0, Operating = 1 };
    using Callback = std::function<void()>;

    int StepGuideID = 0;
    int StepIndex = 0;
    bool IsComplete = false;
    std::vector<GuideStepInfo> _stepInfoList;
    ShowObjState CurrentShowState = ShowObjState::WaitForOperate;

    int MaxStepIndex() const { return static_cast<int>(_stepInfoList.size()) - 1; }
    engine::SceneObject* CurrentShowObj() const { return _currentShowObj.Get(); }
    // A different object waits for its tap again; the same object changes nothing.
    void SetCurrentShowObj(engine::SceneObject* object);
    // A step routine is running.
    bool IsRunning() const { return running_.IsRunning(); }

    virtual void RegisterGuide() = 0;
    virtual void RemoveRegisterGuide() = 0;
    virtual void Init() = 0;
    // Whether every target the guide waits on is there after Init; false keeps the guide from
    // starting, with the reason logged.
    virtual bool TargetsReady() { return true; }
    virtual void ExcudeGuide(Callback onGuideStart, Callback onGuideComplete);
    virtual void SetCurrentTarget(engine::RectTransform* targetTransform, engine::SceneObject* currentShowObj,
                                  bool needHandleShow);
    virtual void SetCanNotClick();
    virtual engine::Task<void> SetFocusStep(engine::RectTransform* targetTransform, engine::SceneObject* currentShowObj,
                                            bool needCloseMask);
    void GoNext();
    // After SetFocusStep: its button was tapped (false when the step ended because the button went).
    bool StepTapped() const { return CurrentShowState == ShowObjState::Operating; }

    template <class T>
    static void ReflectBase(engine::Fields<T>& f);

protected:
    void Awake() override;
    void RegisterStep(const std::string& name, std::function<engine::Task<void>()> routine);
    // The first object named `name` under `root` (itself included), or null; guides find HUD buttons
    // and dialog parts by name.
    static engine::SceneObject* Descendant(engine::SceneObject* root, const std::string& name);
    engine::Task<void> Step0();
    // Whether `button` can take the guide's tap: it has a "GuideRect" child, is shown and, for a HUD
    // shortcut, the dialog it opens exists. Logs why not.
    bool ButtonReady(engine::SceneObject* button) const;

private:
    void StartStepRoutine(int index);

    engine::Ref<engine::SceneObject> _currentShowObj;
    std::vector<Callback> onGuideStart, onGuideComplete;
    std::map<std::string, std::function<engine::Task<void>()>> routines_;
    engine::RoutineHandle running_;
};

}  // namespace GameTutorial

#include "engine/data/Reflection.h"

template <class T>
void GameTutorial::SubStepGuideBase::ReflectBase(engine::Fields<T>& f) {
    f.Field("StepGuideID", &SubStepGuideBase::StepGuideID).Field("_stepInfoList", &SubStepGuideBase::_stepInfoList);
}
