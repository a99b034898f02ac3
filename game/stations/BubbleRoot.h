#pragma once
// One entry of a need bubble: an icon with a count beside it, or a line of text.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BubbleRoot : public engine::Component {
public:
    enum class BubbleType { Icon_Description = 0, Description = 1 };

    engine::Ref<engine::SceneObject> icon_DescriptionObj;
    engine::Ref<engine::Image> Icon_img;
    engine::Ref<engine::Text> iconDescription_txt;
    engine::Ref<engine::SceneObject> descriptionObj;
    engine::Ref<engine::Text> description_txt;

    // With an empty icon name the same as Init(description).
    void Init(const std::string& iconSprite, const std::string& description);
    void Init(const std::string& description);
    void Show(BubbleType type);
    // The text the entry shows now (beside the icon or alone).
    std::string ShownText() const;

    static void Reflect(engine::Fields<BubbleRoot>& f);

private:
    BubbleType shown_ = BubbleType::Description;
};
