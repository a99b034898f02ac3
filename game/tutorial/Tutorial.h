#pragma once
// The level's tutorial object. Only its two saved flags and its customer link are in use so far; the
// flags are global (not per level) preference integers, 1 meaning true.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/framework/MonoSingleton.h"
#include "game/simulation/Customer_EatIn.h"

class Tutorial : public MonoSingleton<Tutorial> {
public:
    static constexpr const char* TUTORIAL_KEY = "TutorialKey";

    // Set by the customer spawner on the customer it made the tutorial's table-order customer.
    engine::Ref<EatInSystem::Customer_EatIn> tutorialOrderCustomer;

    static bool CreateTutorialOrderCustomerDone();
    static void SetCreateTutorialOrderCustomerDone(bool done);
    static bool IsTutorialOrderBuildCompolete();
    static void SetIsTutorialOrderBuildCompolete(bool complete);
};
