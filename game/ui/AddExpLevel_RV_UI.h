#pragma once
// A level's worth of experience for a video, then a cooldown shown as a draining fill and a
// minutes:seconds timer. A part of another dialog's template; its cooldown counts game time and
// keeps running while that dialog is hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Button_RV.h"

class AddExpLevel_RV_UI : public engine::Component {
public:
    std::string RV_Name;  // the placement of the video
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> timer_Txt;
    engine::Ref<engine::SceneObject> enableObj;
    engine::Ref<engine::SceneObject> disableObj;
    engine::Ref<Button_RV> btn_RV;
    float cooldownTime = 180;
    float currentCooldown = 0;
    bool isCooldownFinished = true;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The experience of the current level (none past the last level: logged), then the cooldown.
    void GetReward();

    static void Reflect(engine::Fields<AddExpLevel_RV_UI>& f) {
        f.Field("RV_Name", &AddExpLevel_RV_UI::RV_Name)
            .Field("fill", &AddExpLevel_RV_UI::fill)
            .Field("timer_Txt", &AddExpLevel_RV_UI::timer_Txt)
            .Field("enableObj", &AddExpLevel_RV_UI::enableObj)
            .Field("disableObj", &AddExpLevel_RV_UI::disableObj)
            .Field("btn_RV", &AddExpLevel_RV_UI::btn_RV)
            .Field("cooldownTime", &AddExpLevel_RV_UI::cooldownTime);
    }

private:
    void ShowCooling(bool cooling);
};
