/*
 * Registers the skin manager and the skin interface components under their name strings, after
 * calling RegisterPlayerSkinNames; a new skin component that scenes or templates should name needs
 * its own line here.
 */
#include "game/ui/SkinTypes.h"

#include "engine/data/Reflection.h"
#include "game/progression/PlayerSkinManager.h"
#include "game/ui/PlayerSkinChoosePanel.h"
#include "game/ui/PlayerSkinItem_UI.h"
#include "game/ui/PlayerSkinPanel.h"
#include "game/ui/PlayerSkinSkillLabel.h"

void RegisterSkinTypes() {
    using engine::ComponentTypes;
    RegisterPlayerSkinNames();
    ComponentTypes::Register<PlayerSkinManager>("PlayerSkinManager");
    ComponentTypes::Register<PlayerSkinPanel>("PlayerSkinPanel");
    ComponentTypes::Register<PlayerSkinItem_UI>("PlayerSkinItem_UI");
    ComponentTypes::Register<PlayerSkinSkillLabel>("PlayerSkinSkillLabel");
    ComponentTypes::Register<PlayerSkinChoosePanel>("PlayerSkinChoosePanel");
}
