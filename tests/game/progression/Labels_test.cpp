/*
 * Drives a cost label and a timed fill label by calling their trigger methods directly, with no
 * physics step in between. The fixture supplies one collider tagged Player, one without that tag,
 * and a slider that each test hands to its label. Listeners add to local variables, so the order
 * and number of callbacks can be compared with what is expected. For the fill label, time passes
 * through the application's ticks.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/progression/CostLabel.h"
#include "game/progression/TimeFillLabel.h"

namespace {
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& p = engine::SceneObject::Create("Player");
        p.SetTag("Player");
        player = &p.AddComponent<engine::BoxCollider>();
        other = &engine::SceneObject::Create("Customer").AddComponent<engine::BoxCollider>();
        slider = &engine::SceneObject::Create("Slider").AddComponent<engine::Slider>();
    }
    engine::Application app;
    engine::Collider* player = nullptr;
    engine::Collider* other = nullptr;
    engine::Slider* slider = nullptr;
};
}  // namespace

TEST_F(LabelTest, AHiddenCostLabelIgnoresEntryButStillReportsLeavingAndShowingAlwaysAnnounces) {
    auto& label = engine::SceneObject::Create("CostLabel").AddComponent<CostLabel>();
    label.slider.Reset(slider);
    std::vector<std::string> heard;
    int key = 0;
    label.onPlayerEnter.Add(&key, [&] { heard.push_back("enter"); });
    label.onPlayerExit.Add(&key, [&] { heard.push_back("exit"); });
    label.onCostLabelShow.Add(&key, [&](bool shown) { heard.push_back(shown ? "shown" : "hidden"); });
    // This collider lacks the Player tag, so the expected list starts with "hidden" and not with
    // "enter".
    label.OnTriggerEnter(*other);
    label.SetActive(false);
    label.OnTriggerEnter(*player);
    label.OnTriggerExit(*player);
    // Two calls with the same value give two "shown" entries: the announcement is not filtered by
    // change.
    label.SetActive(true);
    label.SetActive(true);
    label.OnTriggerEnter(*player);
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "exit", "shown", "shown", "enter"}));

    // Progress is clamped to 0..1 before it reaches the slider, so 1.5 reads back as 1 and -0.5 as
    // 0.
    label.SetProgress(1.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    label.SetProgress(-0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // A backslash with n becomes a line break, a doubled backslash becomes one, and a lone
    // backslash at the end is kept.
    EXPECT_EQ(CostLabel::Unescape("a\\nb\\\\c\\"), "a\nb\\c\\");
}

TEST_F(LabelTest, AFillLabelFiresOnceWhenFullAndLeavingEarlyStartsItOver) {
    auto& label = engine::SceneObject::Create("FillLabel").AddComponent<TimeFillLabel>();
    label.slider.Reset(slider);
    label.FillTime = 2;
    int fired = 0, key = 0;
    label.onFillDone.Add(&key, [&] { ++fired; });
    label.OnTriggerEnter(*player);
    for (int frame = 0; frame < 95; ++frame) app.Tick(0.02f);  // 1.9 s
    EXPECT_EQ(fired, 0);
    label.OnTriggerExit(*player);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    label.OnTriggerEnter(*player);
    // Had the first 1.9 s been kept, the total would be 3.8 s and the 2 s fill would have fired by
    // now.
    for (int frame = 0; frame < 95; ++frame) app.Tick(0.02f);
    EXPECT_EQ(fired, 0) << "the second entry starts from 0";
    for (int frame = 0; frame < 100; ++frame) app.Tick(0.02f);
    EXPECT_EQ(fired, 1) << "fires once, then nothing while the player stays";
}
