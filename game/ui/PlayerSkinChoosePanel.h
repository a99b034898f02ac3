#pragma once
// The first-run style choice: the man or the woman. Either button wears its style, stores the choice
// as made, owns both starting styles and takes the choice away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"

class PlayerSkinChoosePanel : public engine::Component {
public:
    engine::Ref<engine::Button> man_btn;
    engine::Ref<engine::Button> woman_btn;

    void OnEnable() override;
    void OnDisable() override;

    void OnManBtnClick();
    void OnWomanBtnClick();
    static void UnlockBothSkin();

    static void Reflect(engine::Fields<PlayerSkinChoosePanel>& f) {
        f.Field("man_btn", &PlayerSkinChoosePanel::man_btn).Field("woman_btn", &PlayerSkinChoosePanel::woman_btn);
    }

private:
    void Choose(int style);

    int manClick_ = -1;
    int womanClick_ = -1;
    bool chosen_ = false;
};
