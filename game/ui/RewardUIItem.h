#pragma once
// One row of a reward popup: the icon, the count text when asked for, and the new-item mark when
// the row has one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/RewardUIItemInfo.h"

class RewardUIItem : public engine::Component {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> txt_count;
    engine::Ref<engine::SceneObject> newObj;  // may be absent

    void Initialize(const std::string& sprite, bool showText, const std::string& content, bool showNew) {
        if (img_icon) img_icon->sprite = sprite;
        if (txt_count) {
            txt_count->Owner().SetActive(showText);
            txt_count->text = content;
        }
        if (newObj) newObj->SetActive(showNew);
    }
    void Initialize(const RewardUIItemInfo& info) { Initialize(info.sprite, info.showText, info.content, info.showNew); }

    static void Reflect(engine::Fields<RewardUIItem>& f) {
        f.Field("img_icon", &RewardUIItem::img_icon).Field("txt_count", &RewardUIItem::txt_count).Field("newObj", &RewardUIItem::newObj);
    }
};
