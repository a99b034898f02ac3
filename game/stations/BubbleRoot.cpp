/*
 * Fills one of two layouts and records which is active, so ShownText reads the label that Show
 * last selected. Both Init overloads go through Show before writing their text.
 */
#include "game/stations/BubbleRoot.h"

void BubbleRoot::Init(const std::string& iconSprite, const std::string& description) {
    if (iconSprite.empty()) {
        Init(description);
        return;
    }
    Show(BubbleType::Icon_Description);
    if (engine::Image* image = Icon_img.Get()) image->sprite = iconSprite;
    if (engine::Text* text = iconDescription_txt.Get()) text->text = description;
}

void BubbleRoot::Init(const std::string& description) {
    Show(BubbleType::Description);
    if (engine::Text* text = description_txt.Get()) text->text = description;
}

void BubbleRoot::Show(BubbleType type) {
    // A value cast from outside the two known types changes neither shown_ nor the layouts.
    if (type != BubbleType::Icon_Description && type != BubbleType::Description) return;
    shown_ = type;
    const bool icon = type == BubbleType::Icon_Description;
    if (engine::SceneObject* layout = icon_DescriptionObj.Get()) layout->SetActive(icon);
    // Takes the opposite flag, so one call to Show never turns both layouts on.
    if (engine::SceneObject* layout = descriptionObj.Get()) layout->SetActive(!icon);
}

// Before the first Show this reads description_txt, the label of the default type; a missing label
// gives an empty string.
std::string BubbleRoot::ShownText() const {
    const engine::Text* text = shown_ == BubbleType::Icon_Description ? iconDescription_txt.Get() : description_txt.Get();
    return text ? text->text : std::string();
}

void BubbleRoot::Reflect(engine::Fields<BubbleRoot>& f) {
    f.Field("icon_DescriptionObj", &BubbleRoot::icon_DescriptionObj)
        .Field("Icon_img", &BubbleRoot::Icon_img)
        .Field("iconDescription_txt", &BubbleRoot::iconDescription_txt)
        .Field("descriptionObj", &BubbleRoot::descriptionObj)
        .Field("description_txt", &BubbleRoot::description_txt);
}
