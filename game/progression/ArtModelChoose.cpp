/*
 * Picks variant A or B once on waking and sets both models from that single choice, so they are
 * never both switched on by it.
 */
#include "game/progression/ArtModelChoose.h"

#include "game/framework/ABTestManager.h"

void ArtModelChoose::Awake() {
    // Also the result for a value outside the enum, which matches no case.
    bool showA = true;
    switch (modelChooseType) {
        case ModelChooseType::Null:
        case ModelChooseType::A: showA = true; break;
        case ModelChooseType::B: showA = false; break;
        // A true test result shows A, a false one B.
        case ModelChooseType::SceneArtValue: showA = ABTest::ABTestManager::GetABTest(ABTestKey::SceneArtValue); break;
        case ModelChooseType::GameAdsSign: showA = ABTest::ABTestManager::GetABTest(ABTestKey::GameAdsSign); break;
    }
    if (Model_A) Model_A->SetActive(showA);
    // Either model may be unset; the other is still switched.
    if (Model_B) Model_B->SetActive(!showA);
}

void ArtModelChoose::RegisterNames() {
    // Assets refer to the types by these names, so a renamed entry no longer matches text already
    // stored.
    engine::Enums::Register<ModelChooseType>({{"Null", ModelChooseType::Null},
                                              {"SceneArtValue", ModelChooseType::SceneArtValue},
                                              {"GameAdsSign", ModelChooseType::GameAdsSign},
                                              {"A", ModelChooseType::A},
                                              {"B", ModelChooseType::B}});
}
