/*
 * Plays AudioSource components against a SilentAudioDevice, which makes no sound but records
 * events and can list what would be heard. The fixture installs that device, registers a 2 s and a
 * 0.1 s clip, and moves time in 0.02 s frames. Tests then compare the source's own state with the
 * order of recorded events, so a redundant event is caught as well as a missing one. The last two
 * tests run without the fixture, to cover the clip library and the default device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"

using namespace engine;

namespace {

using Kind = AudioEventKind;

// Members are built in the order of their declaration, so the Application and the device both
// exist before the constructor body uses them. The clip library is reached through Current() and
// needs the Application too.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        app.SetService<AudioDevice>(device);
        loop = AudioClipLibrary::Current().Register("Audio/MowCutA", 2.0f);
        pop = AudioClipLibrary::Current().Register("Audio/Pop", 0.1f);
    }
    // AddComponent wakes the source before the flag and the clip are assigned. A test that wants
    // the play on awake must therefore switch the source off and on again afterwards.
    AudioSource& MakeSource(const char* name, std::shared_ptr<const AudioClip> clip, bool playOnAwake = false) {
        SceneObject& o = SceneObject::Create(name);
        auto& s = o.AddComponent<AudioSource>();
        s.playOnAwake = playOnAwake;
        s.SetClip(std::move(clip));
        return s;
    }
    // Reduces the recorded events to their kinds, in order, so that a whole history can be
    // compared in one line.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (auto& e : device->Events()) out.push_back(e.kind);
        return out;
    }
    // One frame is 0.02 s, so Run(10) is 0.2 s of playback at normal pitch.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.Tick(0.02f);
    }

    Application app;
    std::shared_ptr<SilentAudioDevice> device = std::make_shared<SilentAudioDevice>();
    std::shared_ptr<const AudioClip> loop, pop;
};

}  // namespace

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource& s = MakeSource("MowCutA", loop);
    s.SetLoop(true);
    s.SetVolume(0.8f);
    s.Play();
    Run(10);
    // The position is a sum of float steps, so it is compared with a tolerance and not for
    // equality.
    EXPECT_NEAR(s.PlaybackTime(), 0.2f, 1e-4f);
    s.Pause();
    Run(10);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    EXPECT_NEAR(s.PlaybackTime(), 0.2f, 1e-4f);
    // Repeating Pause, UnPause or Stop in a state where it has nothing to do must add no event.
    // The history below lists each kind once although the calls come in pairs.
    s.Pause();
    s.UnPause();
    s.UnPause();
    Run(5);
    EXPECT_NEAR(s.PlaybackTime(), 0.3f, 1e-4f);
    s.Stop();
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.PlaybackTime(), 0);
    s.UnPause();  // nothing to resume after a stop

    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause, Kind::Stop}));
    const AudioEvent& play = device->Events()[0];
    EXPECT_EQ(play.clip, "Audio/MowCutA");
    EXPECT_EQ(play.objectName, "MowCutA");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_TRUE(play.loop);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAndLoopingClipWraps) {
    AudioSource& once = MakeSource("once", pop);
    AudioSource& looped = MakeSource("looped", pop);
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    // Four frames are 0.08 s of the 0.1 s clip. Two more pass its end, where one source finishes
    // and rewinds while the other wraps.
    Run(4);
    EXPECT_TRUE(once.IsPlaying());
    Run(2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.PlaybackTime(), 0);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_LT(looped.PlaybackTime(), 0.1f);
    // Another 0.4 s takes the looping source round several more times. Wrapping is not an event,
    // so the history holds a single End, from the source that does not loop.
    Run(20);
    ASSERT_EQ(device->Audible().size(), 1u);
    EXPECT_EQ(device->Audible()[0].objectName, "looped");
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::End}));
}

TEST_F(AudioSourceTest, PitchSpeedsPlaybackAndPlayRestartsFromTheBeginning) {
    AudioSource& s = MakeSource("withdraw", pop);
    s.SetPitch(2);
    s.Play();
    Run(3);
    EXPECT_FALSE(s.IsPlaying()) << "0.1 s at double speed is over after 0.06 s";
    s.Play();
    Run(1);
    // Play on a paused source starts over from 0, unlike UnPause, which would go on from the held
    // position.
    s.Pause();
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingUnheard) {
    AudioSource& music = MakeSource("bgm", loop);
    music.SetLoop(true);
    music.Play();
    music.SetMute(true);
    Run(10);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(device->Audible().empty());
    music.SetMute(false);
    ASSERT_EQ(device->Audible().size(), 1u);
    EXPECT_GT(device->Audible()[0].time, 0.19f) << "the music keeps its position";
    // Volume 0 silences the source just as mute does, and a value above 1 is clamped. Mute on,
    // mute off and the two volume settings give the four Change events expected below.
    music.SetVolume(0);
    EXPECT_TRUE(device->Audible().empty());
    music.SetVolume(2);
    EXPECT_FLOAT_EQ(music.Volume(), 1);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Change, Kind::Change, Kind::Change, Kind::Change}));
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsAndOnReplaysWithPlayOnAwake) {
    AudioSource& awake = MakeSource("awake", loop, true);
    awake.SetEnabled(false);  // the clip was set after the source woke
    awake.SetEnabled(true);
    AudioSource& manual = MakeSource("manual", loop);
    manual.Play();
    EXPECT_TRUE(awake.IsPlaying());

    // Switching the object off stops both sources. Only the one with playOnAwake starts again when
    // its object returns, so the other stays silent although it was playing before.
    awake.Owner().SetActive(false);
    manual.Owner().SetActive(false);
    EXPECT_FALSE(awake.IsPlaying());
    EXPECT_FALSE(manual.IsPlaying());
    awake.Owner().SetActive(true);
    manual.Owner().SetActive(true);
    EXPECT_TRUE(awake.IsPlaying());
    EXPECT_FALSE(manual.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnASwitchedOffSourceIsLoggedAndIgnored) {
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    AudioSource& s = MakeSource("off", pop);
    s.Owner().SetActive(false);
    s.Play();
    // A source without a clip has nothing to play and stays quiet about it. The single warning
    // counted below covers both refused calls.
    MakeSource("noClip", nullptr).Play();
    Log::RemoveSink(sink);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(device->Events().empty());
    EXPECT_TRUE(sink->Contains("Can not play a disabled audio source"));
    EXPECT_EQ(sink->Count(LogLevel::Warning), 1u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayingOne) {
    AudioSource& s = MakeSource("sfx", loop);
    s.Play();
    // Replacing the clip during playback records a Stop and does not start the new one, which
    // needs its own Play.
    s.SetClip(pop);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
    EXPECT_EQ(device->Events()[2].clip, "Audio/Pop");
}

TEST(AudioClipLibrary, LooksUpByNameAndReplacesOnReRegister) {
    Application app;
    auto& library = AudioClipLibrary::Current();
    library.Register("Audio/Coin", 0.5f);
    EXPECT_EQ(library.TryGet("Audio/Missing"), nullptr);
    EXPECT_THROW(library.Get("Audio/Missing"), std::out_of_range);
    // Registering a known name again is no error. Later lookups get the new clip, here 0.7 s long
    // in place of 0.5 s.
    library.Register("Audio/Coin", 0.7f);
    EXPECT_FLOAT_EQ(library.Get("Audio/Coin")->Length(), 0.7f);
}

TEST(AudioDevice, SilentDeviceIsInstalledWhenNoneIsSet) {
    Application app;
    auto& s = SceneObject::Create("s").AddComponent<AudioSource>();
    s.SetClip(AudioClipLibrary::Current().Register("Audio/Pop", 1));
    s.Play();
    // No device service was set, so Current() has to supply one. The cast gives null for any other
    // device type, and the ASSERT then ends the test before the pointer is used.
    auto* device = dynamic_cast<SilentAudioDevice*>(&AudioDevice::Current());
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->Audible().size(), 1u);
    EXPECT_EQ(device->Audible()[0].sourceId, s.InstanceId());
}
