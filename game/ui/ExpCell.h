#pragma once
// The HUD's experience cell: the level and a bar that eases towards the share of the level's span
// the experience has reached. The bar eases while the cell is enabled, each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingDoneHook.h"

class LevelExperienceConfig;

class ExpCell : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> level_txt;
    float targetFillAmount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnExpChange(int exp);
    void OnLevelUp();

    // (E − R(L−1)) / (R(L) − R(L−1)) of the table, clamped to 0..1; 1 when the two requirements are
    // equal (no span to show) or when there is no table.
    static float TargetFill(const LevelExperienceConfig* table, int level, int experience);

    float Fill() const;
    int ShownLevel() const { return shownLevel_; }

    static void Reflect(engine::Fields<ExpCell>& f) { f.Field("fill", &ExpCell::fill).Field("level_txt", &ExpCell::level_txt); }

private:
    void WriteLevel();
    void ComputeTarget();

    int shownLevel_ = 0;
    LoadingDoneHook loadingDone_;
    engine::RoutineHandle levelUp_;
};
