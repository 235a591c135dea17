// SPDX-License-Identifier: GPL-3.0-or-later
// The life of an instance as the game's cue components rely on it: handles
// kept per cue, released instances playing on, stops that do nothing.
#include "AudioTestBank.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <optional>
#include <string>

using audiotest::MixerFixture;
using engine::EventInstance;
using engine::PlaybackState;
using engine::StopMode;

namespace {

class InstanceRules : public MixerFixture {
protected:
    // What a cue component does for a kept one-shot: create, start, release, keep the handle.
    EventInstance Cue(const char* path) {
        EventInstance i = audio->CreateInstance(path);
        i.Start();
        i.Release();
        return i;
    }
};

TEST_F(InstanceRules, StartingAgainReplacesTheHandleWhileTheEarlierReleasedInstancePlaysOn) {
    EventInstance kept = Cue("event:/A/Loop");
    EventInstance first = kept;
    kept = Cue("event:/A/Loop");
    EXPECT_NE(first.id(), kept.id());
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.8f, 1e-5f);
    // The stop acts on the handle kept last; the first instance plays on.
    kept.Stop(StopMode::Immediate);
    EXPECT_FALSE(kept.isValid());
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(first.playbackState(), PlaybackState::Playing);
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.4f, 1e-5f);
}

TEST_F(InstanceRules, StoppingAHandleThatNeverHeldAnInstanceDoesNothing) {
    engine::LogCapture log;
    EventInstance never;
    never.Stop(StopMode::Immediate);
    never.Stop(StopMode::AllowFadeOut);
    never.Release();
    never.SetParameter("Level", 1);
    EXPECT_FALSE(never.isValid());
    EXPECT_EQ(never.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(InstanceRules, StoppingAnInstanceThatWasNeverStartedDoesNothing) {
    engine::LogCapture log;
    EventInstance created = audio->CreateInstance("event:/A/Loop");
    created.Stop(StopMode::Immediate);
    EXPECT_TRUE(created.isValid());
    EXPECT_EQ(created.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(Peak(Mix(0.02f)), 0.0f);
    EXPECT_EQ(log.WarningCount(), 0);
    // It can still be started afterwards.
    created.Start();
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.4f, 1e-5f);
}

TEST_F(InstanceRules, StoppingAStoppedOrDestroyedInstanceDoesNothing) {
    EventInstance i = Cue("event:/A/Loop");
    EventInstance other = Cue("event:/B/Loop");
    i.Stop(StopMode::Immediate);
    EXPECT_FALSE(i.isValid());
    i.Stop(StopMode::Immediate);
    i.Stop(StopMode::AllowFadeOut);
    // The slot the destroyed instance had may now belong to another; the old handle must not reach it.
    EventInstance reuse = Cue("event:/A/Loop");
    i.Stop(StopMode::Immediate);
    EXPECT_TRUE(reuse.isValid());
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.6f, 1e-5f);
    (void)other;
}

TEST_F(InstanceRules, AHandleWhoseSlotWasGivenBackReadsEmptyHoweverOftenTheSlotIsReused) {
    EventInstance stale = audio->CreateInstance("event:/Param");
    stale.Release();
    ASSERT_FALSE(stale.isValid());
    for (int i = 0; i < 100; ++i)
        audio->CreateInstance("event:/Param").Release();
    // The same slot again, now held by a playing instance.
    EventInstance now = Cue("event:/A/Loop");
    // The low half of an id names the slot.
    ASSERT_EQ(stale.id() & 0xFFFFFFFFu, now.id() & 0xFFFFFFFFu);
    EXPECT_FALSE(stale.isValid());
    EXPECT_FALSE(stale == now);
    EXPECT_EQ(stale.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(stale.GetParameter("Level"), 0.0f);
    stale.SetVolume(0);
    stale.Start();
    stale.Stop(StopMode::Immediate);
    stale.Release();
    EXPECT_EQ(now.playbackState(), PlaybackState::Playing);
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.4f, 1e-5f);
}

TEST_F(InstanceRules, AStartedOneShotPlaysToItsEndAfterRelease) {
    EventInstance shot = Cue("event:/A/Shot");
    // The handle stays usable for stopping until the sound is over.
    EXPECT_TRUE(shot.isValid());
    auto played = Mix(0.25f);
    EXPECT_NEAR(LastLeft(played), 0.4f, 1e-5f);
    EXPECT_TRUE(shot.isValid());
    auto rest = Mix(0.3f);
    EXPECT_EQ(LastLeft(rest), 0.0f);
    EXPECT_FALSE(shot.isValid());
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

TEST_F(InstanceRules, AReleasedInstanceCanStillBeStoppedWhilePlaying) {
    EventInstance shot = Cue("event:/A/Shot");
    Mix(0.1f);
    shot.Stop(StopMode::Immediate);
    EXPECT_FALSE(shot.isValid());
    EXPECT_EQ(Peak(Mix(0.02f)), 0.0f);
}

TEST_F(InstanceRules, AnUnstartedInstanceIsDestroyedWhenReleased) {
    EventInstance i = audio->CreateInstance("event:/A/Loop");
    i.Release();
    EXPECT_FALSE(i.isValid());
    i.Start();
    EXPECT_EQ(Peak(Mix(0.02f)), 0.0f);
}

TEST_F(InstanceRules, AMissingPathIsSilentWithOneWarningNamingIt) {
    engine::LogCapture log;
    for (int k = 0; k < 3; ++k) {
        EventInstance i = audio->CreateInstance("event:/No/Such/Sound");
        EXPECT_FALSE(i.isValid());
        i.Start();
        i.Release();
    }
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("\"event:/No/Such/Sound\""));
    EXPECT_EQ(Peak(Mix(0.02f)), 0.0f);
    EXPECT_FALSE(audio->GetBus("bus:/Nowhere").isValid());
    EXPECT_FALSE(audio->GetVca("vca:/Nowhere").isValid());
    audio->GetBus("bus:/Nowhere").StopAllEvents(StopMode::Immediate);
    audio->GetVca("vca:/Nowhere").SetVolume(1);
    EXPECT_EQ(log.WarningCount(), 3);
}

TEST_F(InstanceRules, StartingAPlayingInstanceStartsItAgain) {
    EventInstance shot = audio->CreateInstance("event:/A/Shot");
    shot.Start();
    Mix(0.4f);
    shot.Start();
    // Without the restart it would end 0.1 s from here.
    EXPECT_NEAR(LastLeft(Mix(0.3f)), 0.4f, 1e-5f);
    EXPECT_EQ(shot.playbackState(), PlaybackState::Playing);
}

TEST_F(InstanceRules, RepeatedFadingStopsDoNotRestartTheFade) {
    EventInstance i = Cue("event:/A/Loop");
    Mix(0.02f);
    // The end-of-run watcher asks again every frame.
    for (int frame = 0; frame < 40; ++frame) {
        i.Stop(StopMode::AllowFadeOut);
        Mix(1.0f / 60.0f);
    }
    EXPECT_FALSE(i.isValid());
}

TEST_F(InstanceRules, RequestsAreRecordedForTests) {
    audio->SetRecording(true);
    EventInstance i = Cue("event:/A/Loop");
    i.Stop(StopMode::Immediate);
    audio->GetBus("bus:/Group").StopAllEvents(StopMode::AllowFadeOut);
    const auto& ops = audio->recorded();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, engine::AudioOperation::Kind::Create);
    EXPECT_EQ(ops[0].path, "event:/A/Loop");
    EXPECT_EQ(ops[1].kind, engine::AudioOperation::Kind::Start);
    EXPECT_EQ(ops[2].kind, engine::AudioOperation::Kind::Release);
    EXPECT_EQ(ops[3].kind, engine::AudioOperation::Kind::Stop);
    EXPECT_EQ(ops[3].mode, StopMode::Immediate);
    EXPECT_EQ(ops[4].kind, engine::AudioOperation::Kind::StopBus);
    EXPECT_EQ(ops[4].path, "bus:/Group");
}

// The null output (headless runs) keeps instances on the clock without a device.
TEST(NullOutput, RunsInstanceLifecyclesOnTheFrameClock) {
    engine::AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Null;
    options.rendering = engine::SampleRendering::Never;
    engine::AudioSystem audio(options);
    ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
    EventInstance shot = audio.CreateInstance("event:/A/Shot");
    shot.Start();
    shot.Release();
    EventInstance loop = audio.CreateInstance("event:/A/Loop");
    loop.Start();
    for (int frame = 0; frame < 27; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_TRUE(shot.isValid());
    for (int frame = 0; frame < 5; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_FALSE(shot.isValid());
    EXPECT_EQ(loop.playbackState(), PlaybackState::Playing);
    loop.Stop(StopMode::AllowFadeOut);
    for (int frame = 0; frame < 29; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_EQ(loop.playbackState(), PlaybackState::Stopping);
    for (int frame = 0; frame < 3; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_EQ(loop.playbackState(), PlaybackState::Stopped);
}

// The null output was pumped with the game's scaled, clamped frame time, so a
// paused game held a released one-shot forever and long frames mixed too little.
TEST(NullOutput, MixesTheEnginesUnscaledFrameTimeAsADeviceWould) {
    struct Case {
        float timeScale;
        double frameTime;
        int frames;
        bool ended;
    };
    // The one-shot is 0.5 s; the engine clamps a frame to a third of a second for the game.
    const Case cases[] = {
        {0, 1.0 / 60.0, 40, true},     // paused: the sound still runs out
        {0.25f, 1.0 / 60.0, 40, true}, // slowed
        {2, 1.0 / 60.0, 20, false},    // fast game time does not hurry it: a third of a second has passed
        {1, 0.6, 1, true},             // one long frame, clamped for the game
        {1, 0.45, 1, false},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::AudioSystemOptions options;
        options.output = engine::AudioOutputKind::Null;
        options.rendering = engine::SampleRendering::Never;
        auto& audio = engine.AddSystem<engine::AudioSystem>(options);
        ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
        engine.time().SetTimeScale(c.timeScale);
        EventInstance shot = audio.CreateInstance("event:/A/Shot");
        shot.Start();
        shot.Release();
        for (int frame = 0; frame < c.frames; ++frame)
            engine.Step(c.frameTime);
        // News of the end is read the frame after it is mixed.
        engine.Step(0);
        EXPECT_EQ(shot.isValid(), !c.ended)
            << "scale " << c.timeScale << ", " << c.frames << " frames of " << c.frameTime;
    }
}

TEST(NullOutput, SuspendedItHoldsEverythingWhereItIs) {
    engine::AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Null;
    options.rendering = engine::SampleRendering::Never;
    engine::AudioSystem audio(options);
    ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
    EventInstance shot = audio.CreateInstance("event:/A/Shot");
    shot.Start();
    shot.Release();
    audio.Suspend(true);
    for (int frame = 0; frame < 120; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_TRUE(shot.isValid());
    audio.Suspend(false);
    for (int frame = 0; frame < 40; ++frame)
        audio.Update(1.0f / 60.0f);
    EXPECT_FALSE(shot.isValid());
}

// A machine without sound: the device cannot be opened, the game plays on silently.
TEST(DeviceOutput, WithoutASoundDeviceTheGamePlaysSilentlyWithOneWarning) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    engine::LogCapture log;
    engine::AudioSystemOptions options;
    options.output = engine::AudioOutputKind::Device;
    options.rendering = engine::SampleRendering::AtLoad;
    {
        engine::AudioSystem audio(options);
        EXPECT_EQ(audio.outputKind(), engine::AudioOutputKind::Null);
        ASSERT_EQ(audio.LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
        EventInstance shot = audio.CreateInstance("event:/A/Shot");
        shot.Start();
        shot.Release();
        for (int frame = 0; frame < 40; ++frame)
            audio.Update(1.0f / 60.0f);
        EXPECT_FALSE(shot.isValid());
    }
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("plays silently"));
    if (saved)
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
