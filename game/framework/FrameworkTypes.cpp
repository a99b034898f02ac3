/*
 * Ties the string names used by scenes and templates to the C++ types behind them.
 * RegisterFrameworkTypes works in three steps: platform types that may already be known are added
 * only when their name is absent, then enum values get their text names, then the framework's own
 * components are registered without a check. RegisterGameTypes runs this after the engine's own
 * registrations, so the checks leave those as they are.
 */
#include "game/framework/FrameworkTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AutoDestory.h"
#include "game/framework/AutoRotate.h"
#include "game/framework/ButtonFeedback.h"
#include "game/framework/LetterByLetterText.h"
#include "game/framework/PopObject.h"
#include "game/framework/PromptPop.h"
#include "game/framework/RandomSprites.h"
#include "game/framework/TriggerArea_Progress.h"
#include "game/framework/TriggerArea_Square.h"
#include "game/framework/UIObjectBurst.h"
#include "game/framework/GameManager.h"
#include "game/framework/SFX.h"
#include "game/framework/TimeTrigger.h"
#include "game/framework/UIBase.h"
#include "game/framework/UIManager.h"
#include "game/services/GAPointManager.h"
#include "game/ui/SettingCell_UI.h"
#include "game/ui/SettingButton.h"
#include "game/ui/HudTypes.h"
#include "game/ui/SettingPanel.h"

namespace {

// Platform and neighbouring types keep a registration made by their owners.
template <class T>
void RegisterIfMissing(const char* name) {
    // The name alone decides: if it is taken, even by a different T, nothing is registered and the
    // earlier entry stays in force.
    if (!engine::ComponentTypes::Has(name)) engine::ComponentTypes::Register<T>(name);
}

}  // namespace

// One name stands for a whole family in the first two checks: once "Canvas" or "Animation" is
// known, none of that family is registered here.
void RegisterFrameworkTypes() {
    using engine::ComponentTypes;
    using engine::Enums;

    // The dialog templates set the UI's fields (layouts, colours, texts), so a bare registration of
    // the UI types would not do.
    if (!ComponentTypes::Has("Canvas")) engine::RegisterUiTypes();
    // The HUD's quest cell animates with a clip.
    if (!ComponentTypes::Has("Animation")) engine::RegisterAnimTypes();
    RegisterIfMissing<engine::Camera>("Camera");
    RegisterIfMissing<engine::AudioSource>("AudioSource");
    RegisterIfMissing<GAPointManager>("GAPointManager");

    // Data spells these values by the text on the left, so a new enumerator needs its own pair
    // before data can name it.
    Enums::Register<UIPanelType>({{"Normal", UIPanelType::Normal}, {"Pop", UIPanelType::Pop}});
    Enums::Register<Sound::SoundType>(Sound::TypeNames());
    Enums::Register<SettingCellType>({{"Music", SettingCellType::Music},
                                      {"Sound", SettingCellType::Sound},
                                      {"Vibration", SettingCellType::Vibration}});

    // The string is the key that data uses; renaming a class leaves data working as long as its
    // string stays the same.
    ComponentTypes::Register<UIBase>("UIBase");
    ComponentTypes::Register<UIManager>("UIManager");
    ComponentTypes::Register<AudioManager>("AudioManager");
    ComponentTypes::Register<SFX>("SFX");
    ComponentTypes::Register<TimeTrigger>("TimeTrigger");
    ComponentTypes::Register<GameManager>("GameManager");
    ComponentTypes::Register<SettingPanel>("SettingPanel");
    ComponentTypes::Register<SettingCell_UI>("SettingCell_UI");
    ComponentTypes::Register<SettingButton>("SettingButton");
    RegisterHudTypes();
    ComponentTypes::Register<PromptPop>("PromptPop");
    ComponentTypes::Register<UIObjectBurst>("UIObjectBurst");
    ComponentTypes::Register<PopObject>("PopObject");
    ComponentTypes::Register<ButtonFeedback>("ButtonFeedback");
    ComponentTypes::Register<LetterByLetterText>("LetterByLetterText");
    ComponentTypes::Register<RandomSprites>("RandomSprites");
    ComponentTypes::Register<AutoRotate>("AutoRotate");
    ComponentTypes::Register<AutoDestory>("AutoDestory");
    ComponentTypes::Register<TriggerArea_Square>("TriggerArea_Square");
    ComponentTypes::Register<TriggerArea_Progress>("TriggerArea_Progress");
}
