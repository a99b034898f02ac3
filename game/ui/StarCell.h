#pragma once
// The star widget: the star level, the stars held within it over the level's span, and a bar. On the
// HUD's widget (isMainPanel) stars just earned fly into the cell one by one, the back bar steps
// forward as each lands, then the bar fills; when the fill finds the count at the next level's
// requirement the star level rises, one level per fill.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingDoneHook.h"

class ReddotUI;

class StarCell : public engine::Component {
public:
    int curStar_show = 0;
    int curLevel_show = 1;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::Text> txt_star;
    engine::Ref<engine::Image> backFill;
    engine::Ref<engine::Image> fill;
    std::string starSpritePref;  // template path of one flying star
    bool isMainPanel = false;
    engine::Ref<ReddotUI> battlePassReddot;

    int hittedStar = 0;
    int fixStarCount = 0;
    float currentFillAmount = 0;
    float targetFillAmount = 0;
    int targetStar = 0;
    int levelStep = 0;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshCellUI();
    void RefreshReddot();
    void OnLevelChanged();
    void FlyStar(int count);
    void UpdateUI();
    void OnFillDone();
    void OnStarHitted();

    // Whether stars are flying or the bar is filling.
    bool Busy() const { return burst_.IsRunning() || filling_.IsRunning(); }

    static void Reflect(engine::Fields<StarCell>& f);

private:
    engine::Task<void> Burst();
    engine::Task<void> FillAnimation(int from, int to, int span);
    void StarSeq(engine::SceneObject& star, int index);
    engine::Vec3 GetTargetAnchor() const;
    void ShowFill(float amount);

    engine::RoutineHandle burst_;
    engine::RoutineHandle filling_;
    engine::Tween fillTween_;
    LoadingDoneHook loadingDone_;
};
