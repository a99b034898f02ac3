/*
 * Ties the HUD's component classes to the string names under which the engine's type registry
 * knows them. One call fills the registry: the panel and its cells, the shortcut and video
 * buttons, the grass cells, and last the skill types through their own function. Nothing is built
 * here, so the call has to come before a template that uses these names is loaded.
 */
#include "game/ui/HudTypes.h"

#include "engine/data/Reflection.h"
#include "game/areaclean/GrassSliderCell.h"
#include "game/areaclean/InLoopGrassSliderCell.h"
#include "game/liveops/RVItem_TakeOutCustomer.h"
#include "game/ui/AddExpLevel_RV_UI.h"
#include "game/ui/Btn_GameShop.h"
#include "game/ui/Btn_PlayerSkin.h"
#include "game/ui/Btn_UpgradeTree.h"
#include "game/ui/Btn_UpgradeUI.h"
#include "game/ui/Btn_WorldMap.h"
#include "game/ui/Button_RV.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/CurrencyGemCell.h"
#include "game/ui/CurrencyTicketCell.h"
#include "game/ui/CurrencyTokenCell.h"
#include "game/ui/ExpCell.h"
#include "game/ui/MainPanel.h"
#include "game/ui/MainQuestCell.h"
#include "game/ui/ReddotUI.h"
#include "game/ui/SkillBtnGroup.h"
#include "game/ui/SkillTypes.h"
#include "game/ui/StarCell.h"

void RegisterHudTypes() {
    using engine::ComponentTypes;
    // The class and the string are given separately and the compiler does not check that they
    // agree: renaming a class leaves its string as it was, and a new HUD component needs its own
    // line here.
    ComponentTypes::Register<MainPanel>("MainPanel");
    ComponentTypes::Register<CurrencyCell>("CurrencyCell");
    ComponentTypes::Register<CurrencyGemCell>("CurrencyGemCell");
    ComponentTypes::Register<CurrencyTicketCell>("CurrencyTicketCell");
    ComponentTypes::Register<CurrencyTokenCell>("CurrencyTokenCell");
    ComponentTypes::Register<ExpCell>("ExpCell");
    ComponentTypes::Register<MainQuestCell>("MainQuestCell");
    ComponentTypes::Register<StarCell>("StarCell");
    ComponentTypes::Register<ReddotUI>("ReddotUI");
    ComponentTypes::Register<SkillBtnGroup>("SkillBtnGroup");
    ComponentTypes::Register<RVItem_TakeOutCustomer>("RVItem_TakeOutCustomer");
    ComponentTypes::Register<Btn_GameShop>("Btn_GameShop");
    ComponentTypes::Register<Btn_PlayerSkin>("Btn_PlayerSkin");
    ComponentTypes::Register<Btn_UpgradeTree>("Btn_UpgradeTree");
    ComponentTypes::Register<Btn_UpgradeUI>("Btn_UpgradeUI");
    ComponentTypes::Register<Btn_WorldMap>("Btn_WorldMap");
    // The HUD's experience-by-video button; the reward dialogs use the video button too.
    ComponentTypes::Register<Button_RV>("Button_RV");
    ComponentTypes::Register<AddExpLevel_RV_UI>("AddExpLevel_RV_UI");
    // The grass cells read the zone registries only while a level holds them, so every dialog test
    // that loads the HUD can build them.
    ComponentTypes::Register<InLoopGrassSliderCell>("InLoopGrassSliderCell");
    ComponentTypes::Register<GrassSliderCell>("GrassSliderCell");
    // The skill types have a registration function of their own; running it here lets callers make
    // a single call for the whole HUD.
    RegisterSkillTypes();
}
