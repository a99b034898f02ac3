/*
 * Binds the tutorial components and enums to the strings that scene data refers to them by. The
 * strings are lookup keys, so changing one here without changing the data breaks the match, even
 * if the class keeps its name. A new tutorial component needs its own entry here before data can
 * name it.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/data/Reflection.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/GuidanceMask.h"
#include "game/tutorial/GuidePostEvent.h"
#include "game/tutorial/PlayerGuide.h"
#include "game/tutorial/RectGuidanceController.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialGrassLevel1.h"
#include "game/tutorial/TutorialGrassLevel_NextLevel.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialHotelLevel1.h"
#include "game/tutorial/TutorialType.h"
#include "game/tutorial/TakeOutCusomterBtnUIGuide.h"
#include "game/tutorial/UIGuideManager.h"
#include "game/tutorial/UpgradeUIGuide.h"

void RegisterTutorialTypes() {
    using engine::ComponentTypes;
    using namespace GameTutorial;
    // These strings match what TutorialTypeName returns; keep the two lists in step when a variant
    // is added.
    engine::Enums::Register<TutorialType>(
        {{"Tutorial1", TutorialType::Tutorial1}, {"Tutorial2", TutorialType::Tutorial2}, {"Tutorial3", TutorialType::Tutorial3}});
    ComponentTypes::Register<Tutorial>("Tutorial");
    ComponentTypes::Register<AimArrow>("AimArrow");
    ComponentTypes::Register<TutorialArrow>("TutorialArrow");
    ComponentTypes::Register<TutorialHint>("TutorialHint");
    ComponentTypes::Register<PlayerGuide>("PlayerGuide");
    ComponentTypes::Register<RestaurantDoor>("RestaurantDoor");
    ComponentTypes::Register<TutorialGrassLevel1>("TutorialGrassLevel1");
    ComponentTypes::Register<TutorialGrassLevel_NextLevel>("TutorialGrassLevel_NextLevel");
    ComponentTypes::Register<TutorialHotelLevel1>("TutorialHotelLevel1");
    using Hand = GuidanceMask::HandleDirection;
    // NULL is a macro in C++, so the enumerator carries an underscore while the data name stays
    // "NULL".
    engine::Enums::Register<Hand>({{"NULL", Hand::NULL_},
                                   {"Default", Hand::Default},
                                   {"LeftBottom", Hand::LeftBottom},
                                   {"RightBottom", Hand::RightBottom},
                                   {"CenterMiddle", Hand::CenterMiddle}});
    ComponentTypes::Register<GuidanceMask>("GuidanceMask");
    ComponentTypes::Register<RectGuidanceController>("RectGuidanceController");
    // The empty function stands in for a field list, so this component takes no fields from data.
    ComponentTypes::Register<GuidePostEvent>("GuidePostEvent", [](engine::Fields<GuidePostEvent>&) {});
    ComponentTypes::Register<UIGuideManager>("UIGuideManager");
    // The spelling is part of the key and has to stay equal to the one used in the data.
    ComponentTypes::Register<TakeOutCusomterBtnUIGuide>("TakeOutCusomterBtnUIGuide");
    ComponentTypes::Register<UpgradeUIGuide>("UpgradeUIGuide");
}
