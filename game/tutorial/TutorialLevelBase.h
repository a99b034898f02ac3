#pragma once
// A level tutorial: a fixed list of named steps run one after the other, with one saved step index per
// restaurant and tutorial name, so an interrupted tutorial resumes at the step where it stopped. Each
// step is a routine on this object that points at something, waits until the world shows the player
// has done it and ends with GoNext.
//
// The saved index is "TutorialKey_<restaurant number>_<TutorialName>", default 1: entry 0 of a step
// list ("开始游戏" by convention) never runs on a fresh game. The tutorial is complete once the index
// lies past the last entry.
//
// The step kinds below are shared by the level tutorials; each ends with GoNext.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "game/progression/Restaurant.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/ITutorialLevel.h"
#include "game/tutorial/TutorialHint.h"

namespace engine {
template <class T>
class Fields;
}
class BuildableObject;
class EatInTableBuildLock;
namespace EatInSystem {
class WashUpSink;
class Customer_EatIn;
class EatInTable;
}  // namespace EatInSystem

namespace GameTutorial {

class TutorialLevelBase : public engine::Component, public ITutorialLevel {
public:
    RestaurantSystem::Restaurant restaurant = RestaurantSystem::Restaurant::Restaurant1;
    // The level's step routines by name, in the order they run (scene data).
    std::vector<std::string> StepNames;
    // The ground arrow of every step.
    engine::Ref<AimArrow> aimArrow;
    // The screen hint of the steps that say what to do in words (may be empty).
    engine::Ref<TutorialHint> hint;

    int TutorialStep() override;
    int MaxStep() const { return static_cast<int>(StepNames.size()) - 1; }
    bool IsComplete() { return TutorialStep() > MaxStep(); }
    virtual std::string TutorialName() const = 0;
    std::string SaveKey() const;
    // The name of the step that runs now, or empty once the tutorial is complete.
    std::string CurrentStepName();

    // Ends the running step and starts the next one; every step calls it once, as its last act.
    void GoNext();
    // The analytics point of the step that is finishing.
    void LogPoint();
    // Puts the saved step into the run report; every load reports it, a finished tutorial too.
    void ReportProgress();

    template <class T>
    static void ReflectBase(engine::Fields<T>& f);

protected:
    using StepRoutine = std::function<engine::Task<void>()>;

    void Awake() override;
    void RegisterStep(const std::string& name, StepRoutine routine);
    // Registers the routine of `existing` under a second name, for levels that name their steps
    // differently.
    void AliasStep(const std::string& name, const std::string& existing);
    // Starts the routine of entry `step`; its first stretch runs now. Nothing past the last entry.
    void StartStep(int step);
    // Names of the list that match no routine, logged once when the tutorial starts.
    void CheckStepNames();
    // The two built-in steps: wait one frame, then hand over.
    engine::Task<void> StartGameStep();
    engine::Task<void> EmptyStep();

    // [SECTION] waits
    // Until the predicate holds, tested every frame from the next frame on.
    static engine::Task<void> Until(std::function<bool()> done);
    static engine::Task<void> Frame();
    static engine::Task<void> Seconds(double seconds);

    // [SECTION] helpers the steps share
    static int PlayerEntity();
    static void EnablePlayerMove(bool enable);
    static double Cash();
    void ShowArrow(engine::SceneObject* target);
    void HideArrow();
    void ShowHint(const std::string& line, bool withHand);
    void HideHint();
    // Keeps the arrow on the tuft of `zone` nearest the player, moving it on as tufts are cut.
    void PointAtRemainingGrass(engine::Component& zone);
    static void ShowCostLabel(BuildableObject* spot, bool shown);
    static void PlayMusic(bool on);

    // [SECTION] step kinds
    enum class BuildCondition { CashCoversCost, MoreThanOneStar };
    struct PayAndBuild {
        bool frameWaitFirst = false;
        bool showLabelFirst = false;
        BuildCondition condition = BuildCondition::CashCoversCost;
        int targetLevel = 0;  // hands over once the spot's level is above it
        std::function<void()> extra;
    };
    engine::Task<void> PayAndBuildStep(BuildableObject* spot, PayAndBuild options);
    // Stops the player, shows the spot's label in a camera shot and waits for level 1; `after` runs
    // once built, before the arrow goes.
    engine::Task<void> FocusedBuildStep(BuildableObject* spot, float holdTime, bool frameWaitFirst,
                                        std::function<void()> after);
    engine::Task<void> TableTrashStep(EatInSystem::EatInTable* table, engine::SceneObject* arrowTarget);
    engine::Task<void> SinkDropStep(EatInSystem::WashUpSink* sink);
    engine::Task<void> TableCleaningStep(EatInSystem::EatInTable* table, engine::SceneObject* arrowTarget);
    // Bursts `amount` around the player (nothing for 0 or less) and hands over once the wallet holds
    // the level's starting cash.
    engine::Task<void> StartingCashBurst(double amount);

    // The tutorial's table-order customer while it lives, else null.
    static EatInSystem::Customer_EatIn* OrderCustomer();
    static int GetCustomerState(const EatInSystem::Customer_EatIn& customer);
    static EatInSystem::EatInTable* GetCustomerTable(const EatInSystem::Customer_EatIn& customer);

private:
    std::optional<int> tutorialStep;
    std::map<std::string, StepRoutine> routines_;
    engine::RoutineHandle running_;
};

}  // namespace GameTutorial

#include "engine/data/Reflection.h"

template <class T>
void GameTutorial::TutorialLevelBase::ReflectBase(engine::Fields<T>& f) {
    f.Field("restaurant", &TutorialLevelBase::restaurant)
        .Field("StepNames", &TutorialLevelBase::StepNames)
        .Field("aimArrow", &TutorialLevelBase::aimArrow)
        .Field("hint", &TutorialLevelBase::hint);
}
