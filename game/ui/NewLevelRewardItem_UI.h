/*
 * Holds one icon slot: SetData puts the given sprite name on the image, and does nothing when no
 * image is bound.
 */
#pragma once
// One icon of what a new star level unlocks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"

class NewLevelRewardItem_UI : public engine::Component {
public:
    engine::Ref<engine::Image> img_icon;

    void SetData(const std::string& sprite) {
        if (img_icon) img_icon->sprite = sprite;
    }

    static void Reflect(engine::Fields<NewLevelRewardItem_UI>& f) { f.Field("img_icon", &NewLevelRewardItem_UI::img_icon); }
};
