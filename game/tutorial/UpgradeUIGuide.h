#pragma once
// Guides the player to the HUD's upgrade button and then to a skill's upgrade button in the skill
// dialog, once the star count reaches the configured count ("UpgradeSkillGuide").
#include <string>

#include "game/tutorial/SubStepGuideBase.h"

namespace GameTutorial {

class UpgradeUIGuide : public SubStepGuideBase {
public:
    static inline const std::string UpgradeSkillGuide = "UpgradeSkillGuide";

    engine::Ref<engine::SceneObject> mainPanel, btn_Upgrade, skillLabel, btn_UpgradeSkill;

    void RegisterGuide() override;
    void RemoveRegisterGuide() override;
    void Init() override;
    // The HUD's upgrade button with its guide rectangle, shown, and the skill dialog it opens.
    bool TargetsReady() override;
    void InvokeGuide();

    static void Reflect(engine::Fields<UpgradeUIGuide>& f) { ReflectBase(f); }

protected:
    void Awake() override;

private:
    // The skill dialog's first label and its paying button, once that dialog is open.
    bool ResolveSkillLabel();
    engine::Task<void> ClickUpgrade();
    engine::Task<void> ClickSkillUpgrade();
};

}  // namespace GameTutorial
