/*
 * Runs a guide as a chain of named coroutines, one for each entry of the step list. ExcudeGuide
 * checks the targets and starts the first step; GoNext moves the index on, and StartStepRoutine
 * finds the routine by its name. SetFocusStep opens the mask on a button and waits until
 * CurrentShowState becomes Operating, which GuidePostEvent sets when it passes the tap on. Step
 * names therefore have to be registered before the guide is started.
 */
#include "game/tutorial/SubStepGuideBase.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/GuidanceMask.h"
#include "game/ui/HudShortcutButton.h"

namespace GameTutorial {

engine::SceneObject* SubStepGuideBase::Descendant(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::SceneObject* o : root->Descendants(true))
        if (o->Name() == name) return o;
    return nullptr;
}

bool SubStepGuideBase::ButtonReady(engine::SceneObject* button) const {
    const std::string who = Owner().Name() + ": ";
    // The button must carry a GuideRect child with a RectTransform. Its absence is logged as an
    // error, while a hidden button or missing dialog is only information.
    engine::SceneObject* rect = button ? button->FindChild("GuideRect") : nullptr;
    if (!rect || !rect->TryGetComponent<engine::RectTransform>()) {
        engine::Log::Error(who + "the HUD has no guided button with a GuideRect; the guide does not start");
        return false;
    }
    if (!button->ActiveInHierarchy()) {
        engine::Log::Info(who + "the guided button " + button->Name() + " is hidden; the guide does not start");
        return false;
    }
    if (const auto* shortcut = button->TryGetComponent<HudShortcutButton>()) {
        const std::string dialog = shortcut->DialogName();
        UIManager* ui = Managers::TryUI();
        // A dialog counts as available when it is already loaded or exists as a resource, so it
        // need not have been opened before.
        if (!(ui && ui->TryGetLoaded(dialog)) && !engine::Resources::Current().Exists("UI/" + dialog)) {
            engine::Log::Info(who + button->Name() + " opens no dialog (there is no " + dialog + "); the guide does not start");
            return false;
        }
    }
    return true;
}

void SubStepGuideBase::Awake() {
    RegisterStep("第0步", [this] { return Step0(); });
}

void SubStepGuideBase::RegisterStep(const std::string& name, std::function<engine::Task<void>()> routine) {
    // Registering a name again replaces the earlier routine.
    routines_[name] = std::move(routine);
}

void SubStepGuideBase::SetCurrentShowObj(engine::SceneObject* object) {
    // Setting the same object again keeps the state, so a tap already noted is not lost.
    if (_currentShowObj.Get() == object) return;
    _currentShowObj.Reset(object);
    CurrentShowState = ShowObjState::WaitForOperate;
}

void SubStepGuideBase::ExcudeGuide(Callback start, Callback complete) {
    // A second run on top of the first would advance one step per tap twice over.
    if (IsRunning()) {
        engine::Log::Info(Owner().Name() + ": the guide is already running; the trigger is ignored");
        return;
    }
    if (start) onGuideStart.push_back(std::move(start));
    if (complete) onGuideComplete.push_back(std::move(complete));
    // The start callbacks run before Init and the target check, so they fire even when the guide
    // then does not start. In that case the complete callbacks are not called here.
    for (const Callback& callback : onGuideStart) callback();
    Init();
    if (!TargetsReady()) return;
    if (MaxStepIndex() > 0) {
        StepIndex = 0;
        StartStepRoutine(0);
        return;
    }
    engine::Log::Info("这是一个空的引导！");
    for (const Callback& callback : onGuideComplete) callback();
}

void SubStepGuideBase::GoNext() {
    // Clearing the object puts the state back to WaitForOperate. Otherwise a next step on the same
    // button would find the old Operating state and count as tapped at once.
    SetCurrentShowObj(nullptr);
    StepIndex += 1;
    if (StepIndex <= MaxStepIndex()) StartStepRoutine(StepIndex);
    else IsComplete = true;
}

void SubStepGuideBase::StartStepRoutine(int index) {
    const std::string& name = _stepInfoList[static_cast<size_t>(index)].GuideName;
    auto it = routines_.find(name);
    if (it == routines_.end()) {
        engine::Log::Error(Owner().Name() + ": no guide step named \"" + name + "\"; it is skipped");
        // GoNext calls back into this method, so several unknown names in a row are skipped one
        // after another until the list ends.
        GoNext();
        return;
    }
    running_ = engine::StartRoutine(*this, it->second());
}

engine::Task<void> SubStepGuideBase::Step0() {
    engine::NextFrame frame;
    // Waiting a frame lets StartStepRoutine store this routine in running_ before GoNext starts
    // the next one and stores that.
    co_await frame;
    GoNext();
}

void SubStepGuideBase::SetCurrentTarget(engine::RectTransform* targetTransform, engine::SceneObject* currentShowObj,
                                        bool needHandleShow) {
    GuidanceMask* mask = Managers::UI().OpenUI<GuidanceMask>();
    SetCurrentShowObj(currentShowObj);
    const bool stepListed = StepIndex >= 0 && StepIndex <= MaxStepIndex();
    const GuidanceMask::HandleDirection direction =
        stepListed ? _stepInfoList[static_cast<size_t>(StepIndex)].handleDir : GuidanceMask::HandleDirection::Default;
    // A false needHandleShow does not hide the hand: SetTarget then falls back to the target
    // rectangle. Only the direction decides whether it shows.
    if (mask) mask->SetTarget(targetTransform, needHandleShow ? currentShowObj : nullptr, direction);
}

void SubStepGuideBase::SetCanNotClick() {
    UIManager& ui = Managers::UI();
    GuidanceMask* mask = ui.OpenUI<GuidanceMask>();
    engine::Canvas* canvas = ui.UICanvas();
    engine::RectTransform* whole = canvas ? canvas->Owner().TryGetComponent<engine::RectTransform>() : nullptr;
    // The hole spans the whole canvas, so nothing is dimmed while the mask is open, and the
    // Default direction keeps the hand hidden.
    if (mask) mask->SetTarget(whole, nullptr, GuidanceMask::HandleDirection::Default);
}

engine::Task<void> SubStepGuideBase::SetFocusStep(engine::RectTransform* targetTransform,
                                                  engine::SceneObject* currentShowObj, bool needCloseMask) {
    if (!currentShowObj || !currentShowObj->ActiveInHierarchy()) {
        engine::Log::Info(Owner().Name() + ": the guided button is not shown; the guide ends");
        co_return;
    }
    SetCurrentTarget(targetTransform, currentShowObj, true);
    // The guide and the button can both be destroyed while the routine is suspended, so the wait
    // holds Refs and tests them before use.
    engine::Ref<SubStepGuideBase> self(this);
    engine::Ref<engine::SceneObject> shown(currentShowObj);
    // A hidden button takes no tap: waiting on would keep the screen dimmed for nothing.
    engine::WaitUntil tapped([self, shown] {
        return !self || self->CurrentShowState == ShowObjState::Operating || !shown || !shown->ActiveInHierarchy();
    });
    co_await tapped;
    // This must precede any member access, because the wait also ends when the guide itself is
    // gone.
    if (!self) co_return;
    if (!StepTapped()) {
        engine::Log::Info(Owner().Name() + ": the guided button went away before it was tapped; the guide ends");
        // A lost button closes the mask whatever needCloseMask says. GoNext is not called here on
        // any path; moving on is left to the step that awaits this.
        Managers::UI().CloseUI<GuidanceMask>();
        co_return;
    }
    if (needCloseMask) Managers::UI().CloseUI<GuidanceMask>();
}

}  // namespace GameTutorial
