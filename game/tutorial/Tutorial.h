#pragma once
// The level's tutorial object: starts the level's scripted tutorial one frame after the scene starts,
// keeps the two saved flags by which the build spots and the customer spawner hand the tutorial its
// first table-order customer, and runs the short per-area tutorials, started by name, that point the
// camera at the next build spot once an investor zone's grass is cleared.
//
// The flags are global (not per level) preference integers, 1 meaning true.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/task/Task.h"
#include "game/framework/MonoSingleton.h"
#include "game/simulation/Customer_EatIn.h"

namespace engine {
template <class T>
class Fields;
}
class BuildableObject;

namespace GameTutorial {
class TutorialLevelBase;
}

class Tutorial : public MonoSingleton<Tutorial> {
public:
    static constexpr const char* TUTORIAL_KEY = "TutorialKey";

    engine::Ref<GameTutorial::TutorialLevelBase> currentTutorial;
    // The customer the spawner made the tutorial's table-order customer; read it through
    // TutorialOrderCustomer, which also checks that it is still that customer.
    engine::Ref<EatInSystem::Customer_EatIn> tutorialOrderCustomer;

    void Start() override;

    static bool CreateTutorialOrderCustomerDone();
    static void SetCreateTutorialOrderCustomerDone(bool done);
    static bool IsTutorialOrderBuildCompolete();
    static void SetIsTutorialOrderBuildCompolete(bool complete);

    // Remembers the customer with its entity, so a pooled object serving a later customer is not
    // mistaken for it.
    void SetTutorialOrderCustomer(EatInSystem::Customer_EatIn* customer);
    // The table-order customer while it is the same live customer, else null.
    EatInSystem::Customer_EatIn* TutorialOrderCustomer() const;

    // Whether the level tutorial starts with its level (on unless switched off for this run, as input
    // scripts written for the open level do).
    static bool LevelTutorialEnabled();
    static void SetLevelTutorialEnabled(bool enabled);

    // Starts the per-area routine of that name; an unknown name starts nothing and is logged.
    void StartSingleTutorial(const std::string& tutorialName);
    // Whether a per-area routine has that name (the investor table names them character for character).
    static bool HasSingleTutorial(const std::string& tutorialName);
    // Hides the spot's label until the investor zone's grass is cleared, then shows it in a camera shot.
    engine::Task<void> CarrierCowPieSingleTutorial(int unlockBulidId, int investorId);

    static void Reflect(engine::Fields<Tutorial>& f);

private:
    engine::Task<void> StartCor();
    // A per-area routine: the label of the spot found a frame later waits for the zone of `investorId`.
    engine::Task<void> AreaRoutine(std::function<BuildableObject*()> findSpot, int investorId);
    static const std::map<std::string, std::function<engine::Task<void>(Tutorial&)>>& Routines();

    engine::ecs::EntityHandle orderCustomerEntity_{};
};
