/*
 * Fills the component registry with the reward, payment and build-choice types under the names
 * that data uses for them. It has to run before a template that holds one of them is instantiated.
 * Each string equals its class name, so renaming a class without touching the string keeps
 * existing templates valid.
 */
#include "game/ui/RewardDialogTypes.h"

#include "engine/data/Reflection.h"
#include "game/liveops/OfflineIncomeManager.h"
#include "game/liveops/RewardSystemManager.h"
#include "game/ui/ButtonBreathe.h"
#include "game/ui/Button_Money.h"
#include "game/ui/Button_Token.h"
#include "game/ui/GetRewardsPop.h"
#include "game/ui/BuildCellSubPanel.h"
#include "game/ui/ChooseNewBuildPanel.h"
#include "game/ui/NewBuildCell_UI.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/NewLevelRewardItem_UI.h"
#include "game/ui/OfflineIncomePanel.h"
#include "game/ui/PurchaseSuccessPop.h"
#include "game/ui/QuestCompletePanel.h"
#include "game/ui/RewardUIItem.h"
#include "game/ui/TakeOutPanel.h"

void RegisterRewardDialogTypes() {
    using engine::ComponentTypes;
    // RewardButtonBase is absent from the list because its pure virtual OnBtnClick means it cannot
    // be instantiated.
    ComponentTypes::Register<Button_Money>("Button_Money");
    ComponentTypes::Register<Button_Token>("Button_Token");
    ComponentTypes::Register<ButtonBreathe>("ButtonBreathe");
    ComponentTypes::Register<RewardUIItem>("RewardUIItem");
    ComponentTypes::Register<NewLevelRewardItem_UI>("NewLevelRewardItem_UI");
    ComponentTypes::Register<PurchaseSuccessPop>("PurchaseSuccessPop");
    ComponentTypes::Register<GetRewardsPop>("GetRewardsPop");
    ComponentTypes::Register<NewLevelPanel>("NewLevelPanel");
    ComponentTypes::Register<ChooseNewBuildPanel>("ChooseNewBuildPanel");
    ComponentTypes::Register<NewBuildCell_UI>("NewBuildCell_UI");
    // These cell kinds have no header named after them; their declarations come in through the
    // build panel headers included above.
    ComponentTypes::Register<DefaultBuildCell>("DefaultBuildCell");
    ComponentTypes::Register<RvBuildCell>("RvBuildCell");
    ComponentTypes::Register<GemBuildCell>("GemBuildCell");
    ComponentTypes::Register<GemAndRvBuildCell>("GemAndRvBuildCell");
    ComponentTypes::Register<TakeOutPanel>("TakeOutPanel");
    ComponentTypes::Register<QuestCompletePanel>("QuestCompletePanel");
    // The two managers are registered like the dialogs, since they too are components that a
    // template can carry.
    ComponentTypes::Register<RewardSystemManager>("RewardSystemManager");
    ComponentTypes::Register<OfflineIncomePanel>("OfflineIncomePanel");
    ComponentTypes::Register<OfflineIncomeManager>("OfflineIncomeManager");
}
