/*
 * Registers the UI enums and components with the reflection layer under the names that data uses
 * for them. RegisterUiTypes does it all in one call, pairing each name with a member or a setter.
 * Plain members are bound directly, while values that must be clamped, or that have other state to
 * keep in step, go through the component's own setters.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleBurst.h"

namespace engine {

namespace {
// Shared by the Image and Text registrations. It is a template because each component has its own
// Fields<T>, while the members bound here belong to the Graphic base.
template <class T>
void GraphicFields(Fields<T>& f) {
    f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("material", &Graphic::material);
}
}  // namespace

void RegisterUiTypes() {
    // The strings are separate from the enumerators: renaming an enumerator leaves the names used
    // in data as they are, but changing a string changes what data must say. A new enumerator
    // needs its own entry in these lists.
    Enums::Register<CanvasRenderMode>(
        {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
         {"WorldSpace", CanvasRenderMode::WorldSpace}});
    Enums::Register<CanvasScaleMode>(
        {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    Enums::Register<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
                                {"Filled", ImageType::Filled}});
    Enums::Register<ImageFillMethod>({{"Horizontal", ImageFillMethod::Horizontal}, {"Vertical", ImageFillMethod::Vertical},
                                      {"Radial360", ImageFillMethod::Radial360}});
    Enums::Register<TextAlignment>({{"UpperLeft", TextAlignment::UpperLeft}, {"UpperCenter", TextAlignment::UpperCenter},
                                    {"UpperRight", TextAlignment::UpperRight}, {"MiddleLeft", TextAlignment::MiddleLeft},
                                    {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
                                    {"LowerLeft", TextAlignment::LowerLeft}, {"LowerCenter", TextAlignment::LowerCenter},
                                    {"LowerRight", TextAlignment::LowerRight}});

    ComponentTypes::Register<Canvas>("Canvas", [](Fields<Canvas>& f) {
        f.Field("renderMode", &Canvas::renderMode)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("scaleMode", &Canvas::scaleMode)
            .Field("scaleFactor", &Canvas::scaleFactor)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    });
    // These members are private, so they are bound through setters. SetAnchoredPosition also drops
    // the record of the last layout write, so a position given here wins over the Transform's
    // current one.
    ComponentTypes::Register<RectTransform>("RectTransform", [](Fields<RectTransform>& f) {
        f.Setter("anchorMin", &RectTransform::SetAnchorMin)
            .Setter("anchorMax", &RectTransform::SetAnchorMax)
            .Setter("pivot", &RectTransform::SetPivot)
            .Setter("sizeDelta", &RectTransform::SetSizeDelta)
            .Setter("anchoredPosition", &RectTransform::SetAnchoredPosition);
    });
    // Both "type" and "imageType" lead to the same member. The fill amount goes through its setter
    // to be clamped, so 1.5 is stored as 1.
    ComponentTypes::Register<Image>("Image", [](Fields<Image>& f) {
        GraphicFields(f);
        // "type" names the component in data, so the image's type is written "imageType" there.
        f.Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("imageType", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("preserveAspect", &Image::preserveAspect)
            .Setter("fillAmount", &Image::SetFillAmount);
    });
    ComponentTypes::Register<Text>("Text", [](Fields<Text>& f) {
        GraphicFields(f);
        f.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("font", &Text::font)
            .Field("alignment", &Text::alignment);
    });
    // The flag lives in the Selectable base, so Button, Toggle and Slider all bind the same
    // member.
    ComponentTypes::Register<Button>("Button", [](Fields<Button>& f) { f.Field("interactable", &Selectable::interactable); });
    ComponentTypes::Register<Toggle>("Toggle", [](Fields<Toggle>& f) {
        // The initial state is set without notifying, so reading a toggle from data does not look
        // like a player's click to its listeners.
        f.Field("interactable", &Selectable::interactable).Setter("isOn", &Toggle::SetIsOnWithoutNotify);
    });
    ComponentTypes::Register<Slider>("Slider", [](Fields<Slider>& f) {
        // The value is set without notifying but is still clamped, and the fill bar is updated if
        // fillRect resolves. The whole-number setter goes through SetValue, so it rounds the value
        // already held and notifies if that changes it.
        f.Field("interactable", &Selectable::interactable)
            .Field("fillRect", &Slider::fillRect)
            .Setter("wholeNumbers", &Slider::SetWholeNumbers)
            .Setter("value", &Slider::SetValueWithoutNotify)
            .Custom("range", [](const Json& j, Slider& s, ReadContext&) {
                // The range is an array of minimum then maximum, applied in one call so that the
                // two bounds are checked together. [3, 1] becomes 3 to 3, because SetRange raises
                // the maximum to the minimum.
                s.SetRange(DecimalValue<float>(j.at(0)), DecimalValue<float>(j.at(1)));
            });
    });
    ComponentTypes::Register<CanvasGroup>("CanvasGroup", [](Fields<CanvasGroup>& f) {
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    // Registered by name with no fields, so the sprite, timings, radius and seed keep their
    // defaults until code sets them.
    ComponentTypes::Register<UIParticleBurst>("UIParticleBurst", [](Fields<UIParticleBurst>&) {});
}

}  // namespace engine
