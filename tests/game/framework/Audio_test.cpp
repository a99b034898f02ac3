/*
 * Drives the audio manager on a silent device and checks one-shot sounds, looping tracks and
 * background music as frames are ticked by hand. One-shots live under the manager while they play
 * and go back to a pool afterwards, unless a level load means they must be destroyed. Looping
 * tracks are kept per sound kind and can fade out, and the music follows its own setting by
 * muting. The fixture registers types and the device before it asks for the manager, and the table
 * test builds its own manager to control the sound list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/SFX.h"
#include "game/ui/GameSetting.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Kind = Sound::SoundType;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        RegisterFrameworkTypes();
        engine::Log::AddSink(log);
        // Registered under the AudioDevice base type, the type that code using the service asks
        // for, and before the manager is requested.
        app.SetService<engine::AudioDevice>(device);
        app.Scenes().LoadEmptyScene("Level");
        audio = Managers::Audio();
    }
    ~AudioTest() override { engine::Log::RemoveSink(log); }

    void Run(float seconds) {
        // Steps in 20 ms frames. Float rounding can add or drop a frame, so tests run somewhat
        // longer than the duration they wait for.
        for (float t = 0; t < seconds; t += 0.02f) app.Tick(0.02f);
    }
    std::vector<SFX*> ActiveSfx() const {
        std::vector<SFX*> out;
        // Finds sounds that are active under the manager; a finished one is inactive and parented
        // to the pool, so it drops out of this list.
        for (SFX* s : audio->Owner().GetComponentsInChildren<SFX>()) out.push_back(s);
        return out;
    }
    engine::AudioSource& Track(Kind kind) {
        // The kind must have been started with PlayTrack first, since TryGetTrack returns null for
        // a kind without a track.
        AudioTrack* track = audio->TryGetTrack(kind);
        EXPECT_NE(track, nullptr);
        return *track->AudioSource();
    }

    // Declared first, so it is built before the device and the log and destroyed after them.
    engine::Application app;
    std::shared_ptr<engine::SilentAudioDevice> device = std::make_shared<engine::SilentAudioDevice>();
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioTest, SoundSettingOffGatesNewSoundsButNotStoppingALoop) {
    ASSERT_NE(audio, nullptr);
    audio->PlayTrack(Kind::MowCutA);
    engine::AudioSource& mower = Track(Kind::MowCutA);
    EXPECT_TRUE(mower.IsPlaying());

    // With sound off, a new one-shot creates no object and a new loop creates no track.
    GameSetting::SetIsSoundOn(false);
    audio->PlaySfx(Kind::Pop);
    audio->PlayTrack(Kind::Vacuum_Clean);
    EXPECT_TRUE(ActiveSfx().empty());
    EXPECT_EQ(audio->TryGetTrack(Kind::Vacuum_Clean), nullptr);

    // Stopping must still work while sound is off, or a running loop could not be ended. The 0.7 s
    // run outlasts the 0.5 s fade.
    audio->StopTrack(Kind::MowCutA, 0.5f);
    Run(0.7f);
    EXPECT_FALSE(mower.IsPlaying());
    // Tells a stopped source from a paused one, as neither counts as playing.
    EXPECT_FALSE(mower.IsPaused());
}

TEST_F(AudioTest, MusicSettingMutesAndUnmutesWithoutLosingThePosition) {
    audio->PlayBGM();
    Run(1.0f);
    engine::AudioSource& bgm = *audio->bgmPlayer;
    float before = bgm.PlaybackTime();
    GameSetting::SetIsBgmOn(false);
    EXPECT_TRUE(bgm.Mute());
    GameSetting::SetIsBgmOn(true);
    EXPECT_FALSE(bgm.Mute());
    EXPECT_TRUE(bgm.IsPlaying());
    // Muting leaves the source running, so the position never jumps back; a stop and restart would
    // reset it to 0.
    EXPECT_GE(bgm.PlaybackTime(), before);
}

TEST_F(AudioTest, MusicStartsMutedWhenTheSettingIsOff) {
    Ref<AudioManager> old(audio);
    engine::SceneObject::Destroy(&audio->Owner());
    // The frame lets the destruction take effect, and the Ref turning false confirms it. The
    // fixture's audio pointer dangles from here on, so the test continues with fresh.
    app.Tick(0.02f);
    ASSERT_FALSE(old);
    // Changed while no manager exists, so the new one has to read the setting when it starts
    // rather than react to a change.
    GameSetting::SetIsBgmOn(false);
    AudioManager* fresh = Managers::Audio();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->bgmPlayer->Mute());
}

TEST_F(AudioTest, OneShotsUsePooledObjectsThatComeBackAfterTheirDuration) {
    audio->PlaySfx(Kind::Pop);
    // Two overlapping plays need two objects, or the second would cut off the first.
    audio->PlaySfx(Kind::Pop);
    std::vector<SFX*> first = ActiveSfx();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_TRUE(first[0]->audioSource->IsPlaying());

    Run(1.0f);  // the shipped Pop plays 0.3 s
    EXPECT_TRUE(ActiveSfx().empty());
    // Finished objects are switched off and parked, not destroyed, which is why the pointers in
    // first can still be read.
    EXPECT_FALSE(first[0]->Owner().ActiveSelf());
    EXPECT_EQ(first[0]->Owner().Parent()->Name(), "SFXPool");

    audio->PlaySfx(Kind::Pop);
    audio->PlaySfx(Kind::Pop);
    std::vector<SFX*> second = ActiveSfx();
    ASSERT_EQ(second.size(), 2u);
    // Either order is accepted; what counts is that the same two objects are reused.
    EXPECT_TRUE((second[0] == first[0] && second[1] == first[1]) || (second[0] == first[1] && second[1] == first[0]));
}

TEST_F(AudioTest, RestartingALoopStopsItsRunningFade) {
    audio->PlayTrack(Kind::MowCutA);
    engine::AudioSource& mower = Track(Kind::MowCutA);
    audio->StopTrack(Kind::MowCutA, 0.5f);
    // Leaves the 0.5 s fade part-way, with the volume already lowered.
    Run(0.2f);
    audio->PlayTrack(Kind::MowCutA);
    EXPECT_FLOAT_EQ(mower.Volume(), 1.0f);
    // Runs past the moment when the old fade would have ended and stopped the source.
    Run(1.0f);
    EXPECT_TRUE(mower.IsPlaying());
    EXPECT_FLOAT_EQ(mower.Volume(), 1.0f);
}

TEST_F(AudioTest, LoopKeepsTheLoopAndVolumeOfItsFirstCall) {
    audio->PlayTrack(Kind::Vacuum_Clean, true, 0.4f);
    // The track already exists, so this call's loop flag and volume are ignored.
    audio->PlayTrack(Kind::Vacuum_Clean, false, 1.0f);
    engine::AudioSource& vacuum = Track(Kind::Vacuum_Clean);
    EXPECT_TRUE(vacuum.Loop());
    EXPECT_FLOAT_EQ(vacuum.Volume(), 0.4f);
    EXPECT_EQ(vacuum.Owner().Name(), "Vacuum_Clean");
}

TEST_F(AudioTest, OneShotPlayingWhenALoadStartsIsDestroyedWhenItEnds) {
    auto& loader = SceneObject::Create("LevelLoading").AddComponent<LevelLoading>();
    audio->PlaySfx(Kind::EventSuccess);
    ASSERT_EQ(ActiveSfx().size(), 1u);
    SFX* sfx = ActiveSfx()[0];
    Ref<SceneObject> object(&sfx->Owner());
    // Marks the sound for destruction instead of pooling without cutting it off.
    sfx->DestroyWithLoad();
    EXPECT_TRUE(sfx->audioSource->IsPlaying()) << "the sound plays to its end";

    loader.SetState(LoadState::Null);  // the load is over before the sound ends
    Run(2.0f);
    EXPECT_FALSE(object) << "destroyed, not parked under the persistent audio manager";
    // No pool exists because the object was never handed back.
    EXPECT_FALSE(Managers::Pool().HasPool("SFX"));
}

TEST_F(AudioTest, OneShotEndingDuringALoadIsDestroyed) {
    auto& loader = SceneObject::Create("LevelLoading").AddComponent<LevelLoading>();
    audio->PlaySfx(Kind::Pop);
    Ref<SceneObject> object(&ActiveSfx()[0]->Owner());
    // This sound is not marked with DestroyWithLoad; the loading state at the moment it ends is
    // enough to have it destroyed.
    loader.SetState(LoadState::LoadingScene);
    Run(1.0f);
    EXPECT_FALSE(object);
}

TEST(AudioTableTest, MissingAndDuplicateKindsAreReported) {
    engine::Application app;
    RegisterFrameworkTypes();
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    SceneObject& object = SceneObject::Create("AudioManager");
    // Kept inactive until the sound list is filled, so that the component does not start up with
    // an empty one.
    object.SetActive(false);
    auto& audio = object.AddComponent<AudioManager>();
    audio.sounds = {Sound{Kind::Pop, "", 1}, Sound{Kind::Pop, "", 2}};
    object.SetActive(true);
    audio.Init();

    audio.PlaySfx(Kind::Withdraw);
    audio.PlayTrack(Kind::MowCutB);
    engine::Log::RemoveSink(log);
    auto texts = log->Texts();
    // An exact count of 1 also rules out a repeated report from activation followed by Init.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Duplicate sound type found: Pop"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Sound type Withdraw not found"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Sound type MowCutB not found"), 1);
    EXPECT_EQ(audio.TryGetTrack(Kind::MowCutB), nullptr);
}
