/*
 * Drives the view components frame by frame through a real application and checks what a player
 * would see: scale, text, sprite, angle, or whether an object still exists. Each test builds its
 * own scene object, adds one component and moves time on with Tick, so a delay is a frame count
 * times dt. Showing and hiding with SetActive matters as much as time, since several components
 * restart or pick anew when their object is shown. Where a component reads fields on being shown,
 * the object is hidden first, filled in and then activated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/framework/AutoDestory.h"
#include "game/framework/AutoRotate.h"
#include "game/framework/ButtonFeedback.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/LetterByLetterText.h"
#include "game/framework/PopObject.h"
#include "game/framework/PromptPop.h"
#include "game/framework/RandomSprites.h"
#include "game/framework/UIObjectBurst.h"

namespace {

class ViewEffectsTest : public ::testing::Test {
protected:
    // The type registrations come before a test body can add a component; the sink goes in first,
    // so it also receives whatever the registrations log.
    void SetUp() override {
        engine::Log::AddSink(log);
        engine::RegisterUiTypes();
        RegisterFrameworkTypes();
    }
    void TearDown() override { engine::Log::RemoveSink(log); }
    // Game time moves by count * dt, in steps of dt: Frames(50, 0.02f) is one second.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) app.Tick(dt);
    }
    // The angle is measured from the identity rotation, so it has no sign and doesn't tell the
    // axis. It equals the turn about z only while the axis is z, which the rotation test checks
    // separately.
    static float ZAngle(const engine::SceneObject& o) {
        return engine::Quat::Angle(engine::Quat::Identity(), o.GetTransform().LocalRotation());
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

TEST_F(ViewEffectsTest, ToastsShownTogetherAreSeparateAndAParkedOneIsReused) {
    PromptPop& first = PromptPop::Create("Not Enough Gem!");
    Frames(50, 0.02f);  // 1 s
    // The first toast is 1 s old and still showing, so the second call has to make another object
    // instead of taking over the first one's text.
    PromptPop& second = PromptPop::Create("Not Enough Ticket!");
    ASSERT_NE(&first, &second);
    EXPECT_TRUE(first.Owner().ActiveInHierarchy());
    EXPECT_EQ(first.txt->text, "Not Enough Gem!");
    EXPECT_EQ(second.txt->text, "Not Enough Ticket!");

    // One frame more than the 50 that make up the second second, so that rounding in the summed
    // float steps can't leave the first toast just short of its limit. The second toast is then
    // 1.02 s old.
    Frames(51, 0.02f);  // first: 2 s
    EXPECT_FALSE(first.Owner().ActiveSelf()) << "parked 2 s after it was shown";
    EXPECT_TRUE(second.Owner().ActiveSelf());
    PromptPop& third = PromptPop::Create("Not Enough Gem!");
    // Comparing addresses shows that the parked component itself came back, not a new toast with
    // the same text.
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.Owner().ActiveInHierarchy());
    // Adds up to 1.2 s since the new show, though more than 3 s since the first one. The 45 frames
    // after it bring the new show to 2.1 s.
    Frames(60, 0.02f);
    EXPECT_TRUE(third.Owner().ActiveSelf()) << "a reused toast counts its 2 s from its new show";
    Frames(45, 0.02f);
    EXPECT_FALSE(third.Owner().ActiveSelf());
}

TEST_F(ViewEffectsTest, PopObjectOvershootsThenSettlesOnItsScaleEachTimeItIsShown) {
    engine::SceneObject& object = engine::SceneObject::Create("Reward");
    object.AddComponent<PopObject>();
    for (int shown = 0; shown < 2; ++shown) {
        // The scale is 0 before any tick in both rounds: once straight after AddComponent, once
        // straight after the object is shown again.
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0);
        float highest = 0;
        for (int i = 0; i < 30; ++i) {
            app.Tick(0.01f);
            // The peak is sampled after each frame, because the overshoot is gone again by the
            // end: the scale has to rise above 1.01 within 0.3 s and be back at One by 0.32 s.
            highest = std::max(highest, object.GetTransform().LocalScale().x);
        }
        Frames(2, 0.01f);
        EXPECT_GT(highest, 1.01f);
        EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vec3::One());
        // Hiding and showing starts the second round, which fails if the effect plays just once in
        // the component's life.
        object.SetActive(false);
        object.SetActive(true);
    }
}

TEST_F(ViewEffectsTest, LetterByLetterRevealsTheTextItFindsWhenShown) {
    engine::SceneObject& object = engine::SceneObject::Create("Dialog");
    // Hidden before the component is added, so that the reveal starts at SetActive(true), with the
    // text already in place.
    object.SetActive(false);
    auto& text = object.AddComponent<engine::Text>();
    text.text = "ab";
    object.AddComponent<LetterByLetterText>();
    object.SetActive(true);
    EXPECT_EQ(text.text, "a") << "the first letter at once";
    Frames(6, 0.02f);
    EXPECT_EQ(text.text, "ab");

    // The text is given in full again before the hide, because the next show takes whatever it
    // finds as the whole text.
    text.text = "ab";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.text, "a");
    // Hidden in the middle of the reveal, with "a" on display. That remainder is what the
    // following show finds, so "b" doesn't come back however many frames pass.
    object.SetActive(false);
    Frames(10, 0.02f);
    EXPECT_EQ(text.text, "a") << "hidden, the reveal stops";
    object.SetActive(true);
    Frames(10, 0.02f);
    EXPECT_EQ(text.text, "a") << "only the letter it found is revealed again";

    // Three letters in seven UTF-8 bytes (3 + 3 + 1). A reveal by bytes would first show a third
    // of a character.
    text.text = "你好!";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.text, "你") << "letters, not bytes";
    Frames(12, 0.02f);
    EXPECT_EQ(text.text, "你好!");
}

TEST_F(ViewEffectsTest, RandomSpritesPicksAmongItsSpritesOnEveryShow) {
    struct Case {
        std::set<std::string> sprites;
    };
    for (Case c : {Case{{"Icons/Cash"}}, Case{{"Icons/Cash", "Icons/Gem", "Icons/Ticket"}}}) {
        engine::SceneObject& object = engine::SceneObject::Create("Icon");
        // Keeps the object from being shown before the sprite list is filled.
        object.SetActive(false);
        auto& image = object.AddComponent<engine::Image>();
        auto& random = object.AddComponent<RandomSprites>();
        random.sprites.assign(c.sprites.begin(), c.sprites.end());
        std::set<std::string> seen;
        // Sixty shows make a missed sprite very unlikely: with even, independent picks from three,
        // a given one stays unseen with a chance of (2/3)^60, about 3 in 10^11.
        for (int i = 0; i < 60; ++i) {
            object.SetActive(true);
            seen.insert(image.sprite);
            object.SetActive(false);
        }
        // Equal sets mean that each listed sprite turned up and that nothing else did, including
        // the image's sprite from before the first pick.
        EXPECT_EQ(seen, c.sprites);
    }
}

TEST_F(ViewEffectsTest, AutoRotateFollowsGameTimeUnlessUnscaled) {
    struct Case {
        bool unscaled;
        float pausedAngle;
    };
    // While paused, two frames of 0.25 s at 90 degrees per second give 45 degrees for the unscaled
    // spinner and 0 for the other.
    for (Case c : {Case{false, 0}, Case{true, 45}}) {
        engine::SceneObject& object = engine::SceneObject::Create("Spinner");
        auto& rotate = object.AddComponent<AutoRotate>();
        rotate.rotateSpeed = 90;
        rotate.isUnscaled = c.unscaled;
        Frames(1, 0.25f);  // the first frame starts the component
        // The assertion uses the difference, so it doesn't matter how far the first frame has
        // already turned the object.
        const float before = ZAngle(object);
        engine::Time::SetTimeScale(0);
        Frames(2, 0.25f);
        EXPECT_NEAR(ZAngle(object) - before, c.pausedAngle, 0.01f) << "unscaled " << c.unscaled;
        // The time scale is static state, so it has to be back at 1 before the next case and the
        // tests that follow.
        engine::Time::SetTimeScale(1);
        // A turn about z leaves the forward vector alone; a tilt about x or y would pull its z
        // below 1.
        const engine::Vec3 axis = object.GetTransform().LocalRotation() * engine::Vec3::Forward();
        EXPECT_NEAR(axis.z, 1, 1e-4f) << "turns about its local z axis";
        engine::SceneObject::Destroy(&object);
    }
}

TEST_F(ViewEffectsTest, AutoDestoryRemovesItsObjectAfterTheDelayEvenWhenHidden) {
    engine::SceneObject& object = engine::SceneObject::Create("Effect");
    object.AddComponent<AutoDestory>().delay = 1;
    // The Ref turns false once the object is destroyed, so it can be tested afterwards, when the
    // plain reference must no longer be used.
    engine::Ref<engine::SceneObject> alive(&object);
    Frames(1, 0.1f);
    object.SetActive(false);
    // Together with the frame before hiding this makes 0.9 s, just under the delay. Four more
    // frames reach 1.3 s, all of the rest spent hidden.
    Frames(8, 0.1f);
    EXPECT_TRUE(alive);
    Frames(4, 0.1f);
    EXPECT_FALSE(alive);
}

TEST_F(ViewEffectsTest, ButtonFeedbackTicksTheHapticsOnEveryClickWhileActive) {
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonFeedback>();
    auto& haptics = app.GetOrAddService<engine::Haptics>();
    button.Click();
    button.Click();
    EXPECT_EQ(haptics.Played(), (std::vector<engine::HapticPreset>{engine::HapticPreset::Selection,
                                                                     engine::HapticPreset::Selection}));
    // The click is still called on the hidden button, and the count has to stay at the two ticks
    // from before.
    object.SetActive(false);
    button.Click();
    EXPECT_EQ(haptics.Played().size(), 2u);
}

TEST_F(ViewEffectsTest, AnIconBurstWaitsForPlayAndRemovesItselfAfterItsLastIcon) {
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    engine::SceneObject& source = engine::SceneObject::Create("RewardIcon", &canvas);
    engine::SceneObject& target = engine::SceneObject::Create("CashCounter", &canvas);
    target.GetTransform().SetPosition({300, 500, 0});
    UIObjectBurst& burst = UIObjectBurst::Create(source, target, canvas, "Icons/Cash");
    // The burst destroys its own object later, so the end of the test asks this Ref and must not
    // touch burst.
    engine::Ref<engine::SceneObject> object(&burst.Owner());
    EXPECT_EQ(burst.Owner().Parent(), &canvas);
    ASSERT_TRUE(burst.particleImage);
    EXPECT_EQ(burst.particleImage->sprite, "Icons/Cash");
    // A full second without Play, so a burst that starts by itself would be caught here.
    Frames(10, 0.1f);
    EXPECT_FALSE(burst.particleImage->IsPlaying()) << "made, not started";

    burst.Play();
    EXPECT_TRUE(burst.particleImage->IsPlaying());
    Frames(40, 0.1f);
    EXPECT_FALSE(object) << "gone once its last icon has arrived";
}

}  // namespace
