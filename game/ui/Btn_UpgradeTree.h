/*
 * Gives HudShortcutButton the dialog name SkillTreePanel and a badge hook; reddotPath is
 * reflected, so the default path can be replaced by data.
 */
#pragma once
// The HUD's skill-tree shortcut and its badge on reddotPath.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/HudShortcutButton.h"
#include "game/ui/ReddotUI.h"

class Btn_UpgradeTree : public HudShortcutButton {
public:
    engine::Ref<ReddotUI> reddot;
    std::string reddotPath = "UpgradeTree";

    const char* DialogName() const override { return "SkillTreePanel"; }

protected:
    void BindReddot() override {
        // The badge is optional: with reddot unset the shortcut simply has none.
        if (reddot) reddot->InitUI(reddotPath);
    }

public:
    static void Reflect(engine::Fields<Btn_UpgradeTree>& f) { f.Field("reddot", &Btn_UpgradeTree::reddot).Field("reddotPath", &Btn_UpgradeTree::reddotPath); }
};
