/*
 * Puts a caller-built bonus text into a referenced text widget; the icon is only exposed by name
 * through Reflect, and no method here changes it.
 */
#pragma once
// One bonus line of the skin shop's preview ("+2 Capacity").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerSkinSkillLabel : public engine::Component {
public:
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Text> skillDescription_txt;

    // An unset text reference turns the call into a no-op.
    void UpdateLabel(const std::string& description) {
        if (skillDescription_txt) skillDescription_txt->text = description;
    }

    static void Reflect(engine::Fields<PlayerSkinSkillLabel>& f) {
        f.Field("icon_img", &PlayerSkinSkillLabel::icon_img).Field("skillDescription_txt", &PlayerSkinSkillLabel::skillDescription_txt);
    }
};
