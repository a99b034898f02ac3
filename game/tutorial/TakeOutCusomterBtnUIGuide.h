#pragma once
// Guides the player to the take-out customer button of the HUD once the first take-away customer has
// left ("TakeOutCustomerBtnGuide").
#include <string>

#include "game/tutorial/SubStepGuideBase.h"

namespace GameTutorial {

class TakeOutCusomterBtnUIGuide : public SubStepGuideBase {
public:
    static inline const std::string TakeOutCustomerBtnGuide = "TakeOutCustomerBtnGuide";

    engine::Ref<engine::SceneObject> mainPanel, skillBtnGroup, customerBtn;

    void RegisterGuide() override;
    void RemoveRegisterGuide() override;
    void Init() override;
    // The HUD's button with its guide rectangle, shown.
    bool TargetsReady() override;
    void InvokeGuide();

    static void Reflect(engine::Fields<TakeOutCusomterBtnUIGuide>& f) { ReflectBase(f); }

protected:
    void Awake() override;

private:
    engine::Task<void> ClickButton();
};

}  // namespace GameTutorial
