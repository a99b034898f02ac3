/*
 * Create gets a toast object from the resource manager, ensures it is active and carries this
 * component, then calls Show. Show sets the text, plays the pop animation and starts a 2 s
 * countdown that ends in Recycle, which hands the object back.
 */
#include "game/framework/PromptPop.h"

#include "engine/ui/Canvas.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"

PromptPop& PromptPop::Create(const std::string& content) {
    // Stays null without a UI manager or lower canvas; the toast is then created with no parent.
    engine::SceneObject* parent = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* lower = ui->LowerRuntimeElements()) parent = &lower->Owner();
    engine::SceneObject& object = Managers::Resource().Create("PromptPop", parent);
    object.SetActive(true);
    PromptPop* pop = object.TryGetComponent<PromptPop>();
    if (!pop) pop = &object.AddComponent<PromptPop>();
    pop->Show(content);
    return *pop;
}

void PromptPop::Show(const std::string& content) {
    if (engine::Text* text = txt.Get()) text->text = content;
    if (engine::Animator* anim = animator.Get(); anim && !showState.empty()) anim->Play(showState);
    // Ends a countdown left from an earlier Show, which would otherwise recycle the new toast
    // early.
    recycle_.Stop();
    engine::Ref<PromptPop> self(this);
    recycle_ = engine::StartRoutine(*this, VantoUtility::DelayCall(2.f, [self] {
                                        if (PromptPop* pop = self.Get()) pop->Recycle();
                                    }));
}

void PromptPop::Recycle() {
    recycle_.Stop();
    Managers::Resource().Destory(Owner());
}

void PromptPop::Reflect(engine::Fields<PromptPop>& f) {
    f.Field("txt", &PromptPop::txt).Field("animator", &PromptPop::animator).Field("showState", &PromptPop::showState);
}
