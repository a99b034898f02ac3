/*
 * Checks the rules widgets keep when they are clicked, set or given a new range, and what their
 * listeners hear. Apart from the Image test, listeners append to a local vector that is compared
 * with an exact sequence, so a missing, extra or misplaced notice fails. Clicks go through
 * EventSystem::Current(), either at a given object or by name, and pass the same interactable
 * checks as the widgets' groups impose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

TEST(Toggle, ClickFlipsAndNotifiesOnlyWhenInteractable) {
    Application app;
    SceneObject& o = SceneObject::Create("toggle");
    auto& toggle = o.AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.AddValueChangedListener([&](bool on) { heard.push_back(on); });

    EventSystem::Current().ExecuteClick(o);
    EventSystem::Current().ExecuteClick(o);
    // The toggle is off again after two clicks, so this sets the value it already has and stays
    // silent. The next call turns it on without a notice, which leaves two entries in all.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // A group on the toggle's own object is enough to block it: the click neither flips the value
    // nor notifies.
    o.AddComponent<CanvasGroup>().interactable = false;
    EventSystem::Current().ExecuteClick(o);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST(EventSystem, ClickByNamePressesTheFirstShownInteractableButtonOfThatName) {
    Application app;
    std::vector<std::string> heard;
    // All these buttons share one object name, so the label is what tells them apart. It is
    // captured by value because the parameter is gone by the time of the click.
    auto button = [&](const std::string& label, SceneObject* parent = nullptr) -> Button& {
        SceneObject& o = SceneObject::Create("BuildButton", parent);
        auto& b = o.AddComponent<Button>();
        b.AddClickListener([&heard, label] { heard.push_back(label); });
        return b;
    };
    // The unusable buttons are created before the live one, so a search in that order that missed
    // one of the conditions would press the wrong button and record its label.
    button("inactive").Owner().SetActive(false);
    button("locked").interactable = false;
    SceneObject& blockedPanel = SceneObject::Create("panel");
    blockedPanel.AddComponent<CanvasGroup>().interactable = false;
    button("under a blocking group", &blockedPanel);
    SceneObject& hiddenDialog = SceneObject::Create("dialog");
    hiddenDialog.AddComponent<Canvas>().SetEnabled(false);
    SceneObject& frame = SceneObject::Create("frame", &hiddenDialog);
    frame.AddComponent<Canvas>();  // a nested canvas of a hidden dialog is not drawn either
    button("in a hidden dialog", &frame);
    button("live");
    SceneObject::Create("Label");  // no button at all

    EXPECT_NE(EventSystem::Current().ClickButtonNamed("BuildButton"), nullptr);
    // An object of that name without a button gives null, just like a name that doesn't exist.
    EXPECT_EQ(EventSystem::Current().ClickButtonNamed("Label"), nullptr);
    EXPECT_EQ(EventSystem::Current().ClickButtonNamed("Missing"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"live"}));
}

TEST(Slider, ValueIsClampedAndListenersHearOnlyChanges) {
    Application app;
    auto& slider = SceneObject::Create("slider").AddComponent<Slider>();
    std::vector<float> heard;
    slider.AddValueChangedListener([&](float v) { heard.push_back(v); });
    slider.SetRange(0, 10);
    slider.SetValue(4.5f);
    slider.SetValue(4.5f);
    slider.SetValue(12);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    slider.SetRange(0, 5);  // unchanged value: no notice
    slider.SetRange(0, 2);  // the value is pulled into the new range
    slider.SetWholeNumbers(true);
    slider.SetValue(0.6f);
    // In order: 4.5 once, although set twice; 12 clamped to 10; 10 pulled down to 5 and then to 2
    // by the narrower ranges; and 0.6 rounded to 1. Switching to whole numbers adds nothing, as 2
    // is already whole.
    EXPECT_EQ(heard, (std::vector<float>{4.5f, 10, 5, 2, 1}));
    // With the maximum below the minimum the value settles on the minimum, and the normalized
    // value is 0 instead of a division by the range.
    slider.SetRange(3, 1);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0) << "empty range";
}

TEST(Image, FillAmountStaysInRange) {
    Application app;
    auto& image = SceneObject::Create("bar").AddComponent<Image>();
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-0.1f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

TEST(UIEvent, ListenerRemovedDuringInvokeIsSkippedAndOneAddedWaits) {
    UIEvent<int> event;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference; the id is filled in
    // below, before Invoke runs.
    int second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v * 10 + 1);
        event.RemoveListener(second);
        event.AddListener([&](int w) { calls.push_back(w * 10 + 3); });
    });
    second = event.AddListener([&](int v) { calls.push_back(v * 10 + 2); });
    event.Invoke(1);
    // For the value 1 the removed listener would have added 12 and the new one 13; only the first
    // listener's 11 may appear.
    EXPECT_EQ(calls, (std::vector<int>{11}));
}
