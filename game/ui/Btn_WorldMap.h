/*
 * Gives HudShortcutButton the dialog name WorldMapPanel and a badge hook whose path is fixed in
 * code; only the badge reference is reflected, so a template cannot change the path.
 */
#pragma once
// The HUD's world-map shortcut; its optional badge shows "WorldMap".
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/HudShortcutButton.h"
#include "game/ui/ReddotUI.h"

class Btn_WorldMap : public HudShortcutButton {
public:
    engine::Ref<ReddotUI> reddotUI;

    const char* DialogName() const override { return "WorldMapPanel"; }

protected:
    void BindReddot() override {
        if (reddotUI) reddotUI->InitUI("WorldMap");
    }

public:
    static void Reflect(engine::Fields<Btn_WorldMap>& f) { f.Field("reddotUI", &Btn_WorldMap::reddotUI); }
};
