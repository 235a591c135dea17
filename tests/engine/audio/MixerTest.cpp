// SPDX-License-Identifier: GPL-3.0-or-later
// The render function: how buses, VCAs, snapshots, fades and parameters
// shape what the mixer writes.
#include "audio/Mixer.h"
#include "AudioTestBank.h"

using audiotest::MixerFixture;
using engine::PlaybackState;
using engine::StopMode;

namespace {

// Levels are checked by sound: a typical test starts events or snapshots, changes a gain, stop
// mode or parameter, has Mix render a span of seconds and compares the last left sample with a
// level worked out by hand. Playback carries on from one Mix call to the next within a test, so
// the order of calls and the sum of their durations decide where a fade or a moving parameter
// stands. Playback state is often read before the next Mix, which shows what a stop changes at
// once and what needs rendering. The limiter test at the end needs no audio system and feeds
// numbers straight to SoftLimit.
class MixerGains : public MixerFixture {};

TEST_F(MixerGains, BusAndVcaGainsMultiply) {
    struct Case {
        float busA, busGroup, vcaGroup, vcaA;
    };
    const Case cases[] = {
        {1, 1, 1, 1},     {0.5f, 1, 1, 1},          {1, 0.5f, 1, 1}, {1, 1, 0.5f, 1},
        {1, 1, 1, 0.25f}, {0.5f, 0.8f, 0.5f, 0.5f}, {1, 1, 0, 1},
    };
    auto instance = audio->CreateInstance("event:/A/Loop");
    instance.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.busA << " " << c.busGroup << " " << c.vcaGroup << " " << c.vcaA);
        audio->GetBus("bus:/Group/A").SetVolume(c.busA);
        audio->GetBus("bus:/Group").SetVolume(c.busGroup);
        audio->GetVca("vca:/Group").SetVolume(c.vcaGroup);
        audio->GetVca("vca:/A").SetVolume(c.vcaA);
        auto out = Mix(0.02f);
        const float expected = 0.4f * c.busA * c.busGroup * c.vcaGroup * c.vcaA;
        EXPECT_NEAR(LastLeft(out), expected, 1e-5f);
        EXPECT_NEAR(LastRight(out), expected, 1e-5f);
        // What the bus says it is heard at is what the mix made of the event's 0.4.
        EXPECT_NEAR(audio->GetBus("bus:/Group/A").GetAudibleVolume() * 0.4f, LastLeft(out), 1e-5f);
    }
}

// 3 comes back as 1 and -1 as 0, so the getter reports the clamped value and not the one asked
// for.
TEST_F(MixerGains, VcaVolumeIsClampedToTheUnitRange) {
    auto vca = audio->GetVca("vca:/Group");
    vca.SetVolume(3.0f);
    EXPECT_EQ(vca.GetVolume(), 1.0f);
    vca.SetVolume(-1.0f);
    EXPECT_EQ(vca.GetVolume(), 0.0f);
    vca.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(vca.GetVolume(), 0.3f);
}

TEST_F(MixerGains, EveryVcaReachesItsOwnBusesHoweverManyThereAre) {
    // Past the 256th VCA, each on a bus of its own; the event plays on the last bus.
    constexpr int kCount = 300;
    std::string buses, vcas;
    for (int i = 0; i < kCount; ++i) {
        const std::string bus = "\"bus:/Many/" + std::to_string(i) + "\"";
        buses += (i ? ", " : "") + std::string("{\"path\": ") + bus + "}";
        vcas += (i ? ", " : "") + std::string("{\"path\": \"vca:/Many/") + std::to_string(i) +
                "\", \"buses\": [" + bus + "]}";
    }
    const std::string last = std::to_string(kCount - 1);
    const std::string bank = "{\"buses\": [" + buses + "], \"vcas\": [" + vcas + "], " +
                             R"("sounds": {"level": {"length": 0.25, "loop": true, "loopCrossfade": 0,
                                 "partials": [{"wave": "constant", "envelope": {"attack": 0, "release": 0}}]}},)" +
                             "\"events\": [{\"path\": \"event:/Many\", \"bus\": \"bus:/Many/" + last +
                             "\", \"volume\": 0.5, \"layers\": [{\"sound\": \"level\"}]}]}";
    ASSERT_EQ(audio->LoadBankText("Many.json", bank), "");
    audio->CreateInstance("event:/Many").Start();
    audio->GetVca("vca:/Many/" + last).SetVolume(0.5f);
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.25f, 1e-5f);
}

// A's 0.4 and B's 0.2 meet in the shared output as a plain sum.
TEST_F(MixerGains, EventsOnDifferentBusesAdd) {
    audio->CreateInstance("event:/A/Loop").Start();
    audio->CreateInstance("event:/B/Loop").Start();
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.6f, 1e-5f);
}

class MixerStops : public MixerFixture {};

TEST_F(MixerStops, FadeOutReachesSilenceInTheEventsFadeTime) {
    auto instance = audio->CreateInstance("event:/A/Loop");
    instance.Start();
    Mix(0.1f);
    instance.Stop(StopMode::AllowFadeOut);
    EXPECT_EQ(instance.playbackState(), PlaybackState::Stopping);
    // The bank gives this event a 0.5 s fade: half-way it is at half its level.
    auto half = Mix(0.25f);
    EXPECT_NEAR(LastLeft(half), 0.2f, 0.01f);
    // The second half of the fade plus 10 ms, so the last sample lies just past its end and can be
    // compared with exact zero.
    auto rest = Mix(0.25f + 0.01f);
    // The buffer must still open with sound; a fade cut short at the buffer's edge would also end
    // in silence and pass the next check.
    EXPECT_GT(rest[0], 0.0f);
    EXPECT_EQ(LastLeft(rest), 0.0f);
    EXPECT_EQ(instance.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(Peak(Mix(0.05f)), 0.0f);
}

TEST_F(MixerStops, ImmediateStopIsSilentInTheNextBuffer) {
    auto instance = audio->CreateInstance("event:/A/Loop");
    instance.Start();
    // Sound is confirmed first, as silence after the stop proves nothing about an event that was
    // not heard.
    EXPECT_GT(Peak(Mix(0.05f)), 0.0f);
    instance.Stop(StopMode::Immediate);
    EXPECT_EQ(instance.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(Peak(Mix(0.01f)), 0.0f);
}

// AllowFadeOut only permits a fade. With none set on the event, the next buffer is already silent,
// as with an immediate stop.
TEST_F(MixerStops, AnEventWithoutAFadeStopsAtOnceEvenWhenFadingIsAllowed) {
    auto instance = audio->CreateInstance("event:/B/Loop");
    instance.Start();
    Mix(0.05f);
    instance.Stop(StopMode::AllowFadeOut);
    EXPECT_EQ(Peak(Mix(0.01f)), 0.0f);
}

TEST_F(MixerStops, MoreCommandsInAFrameThanTheQueueHoldsAllArriveInOrder) {
    // 510 shots started, turned down three times and stopped, all before anything is mixed: 2,550
    // commands, past the queue's room. Taken out of order, a stop before its start, the shots
    // would sound together, far over full scale.
    std::vector<engine::EventInstance> shots;
    for (int i = 0; i < 510; ++i) {
        engine::EventInstance shot = audio->CreateInstance("event:/A/Shot");
        ASSERT_TRUE(shot.isValid()) << i;
        shot.Start();
        for (float volume : {0.9f, 0.8f, 0.7f})
            shot.SetVolume(volume);
        shot.Stop(StopMode::Immediate);
        shots.push_back(shot);
    }
    // The last command of all: a loop, heard at its 0.4 and nothing over it.
    engine::EventInstance loop = audio->CreateInstance("event:/A/Loop");
    loop.Start();
    const std::vector<float> out = Mix(0.1f);
    EXPECT_NEAR(LastLeft(out), 0.4f, 1e-5f);
    EXPECT_LE(Peak(out), 0.4f + 1e-5f);
    for (const engine::EventInstance& shot : shots)
        EXPECT_EQ(shot.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(loop.playbackState(), PlaybackState::Playing);
}

TEST_F(MixerStops, StoppingABusStopsOnlyTheEventsRoutedThroughIt) {
    struct Case {
        const char* bus;
        bool aStops, bStops, otherStops;
    };
    const Case cases[] = {
        {"bus:/Group/A", true, false, false}, {"bus:/Group/B", false, true, false},
        {"bus:/Group", true, true, false},    {"bus:/Other", false, false, true},
        {"bus:/", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bus);
        auto a = audio->CreateInstance("event:/A/Loop");
        auto b = audio->CreateInstance("event:/B/Loop");
        auto other = audio->CreateInstance("event:/Other/Loop");
        a.Start();
        b.Start();
        other.Start();
        Mix(0.02f);
        audio->GetBus(c.bus).StopAllEvents(StopMode::Immediate);
        EXPECT_EQ(a.playbackState() == PlaybackState::Stopped, c.aStops);
        EXPECT_EQ(b.playbackState() == PlaybackState::Stopped, c.bStops);
        EXPECT_EQ(other.playbackState() == PlaybackState::Stopped, c.otherStops);
        const float expected = (c.aStops ? 0 : 0.4f) + (c.bStops ? 0 : 0.2f) + (c.otherStops ? 0 : 0.1f);
        EXPECT_NEAR(LastLeft(Mix(0.01f)), expected, 1e-5f);
        for (auto* i : {&a, &b, &other}) {
            i->Stop(StopMode::Immediate);
            i->Release();
        }
    }
}

TEST_F(MixerStops, StoppingABusWithFadeLetsEachEventFadeItsOwnWay) {
    auto a = audio->CreateInstance("event:/A/Loop");
    auto b = audio->CreateInstance("event:/B/Loop");
    a.Start();
    b.Start();
    Mix(0.02f);
    // The states are read with no Mix in between, so the choice between fading and cutting is made
    // per event inside this call.
    audio->GetBus("bus:/Group").StopAllEvents(StopMode::AllowFadeOut);
    // A has a fade of its own, B has none and is cut.
    EXPECT_EQ(a.playbackState(), PlaybackState::Stopping);
    EXPECT_EQ(b.playbackState(), PlaybackState::Stopped);
}

class MixerSnapshots : public MixerFixture {};

TEST_F(MixerSnapshots, ASnapshotsChangeLastsWhileItIsActive) {
    audio->CreateInstance("event:/A/Loop").Start();
    audio->CreateInstance("event:/B/Loop").Start();
    auto duck = audio->CreateInstance("snapshot:/Duck");
    duck.Start();
    // Bus A at a quarter: 0.4 * 0.25 + 0.2, held for as long as it runs.
    for (int i = 0; i < 5; ++i) {
        auto out = Mix(0.2f);
        // Samples are interleaved left and right, so twice the frame count is the left sample in
        // the middle of the 0.2 s buffer. Middle and end together catch a level that dips within a
        // buffer.
        EXPECT_NEAR(out[2 * Frames(0.1f)], 0.3f, 1e-5f);
        EXPECT_NEAR(LastLeft(out), 0.3f, 1e-5f);
    }
    duck.Stop(StopMode::Immediate);
    EXPECT_NEAR(LastLeft(Mix(0.02f)), 0.6f, 1e-5f);
}

TEST_F(MixerSnapshots, ASnapshotFadesInAndOutOverItsOwnTimes) {
    audio->CreateInstance("event:/A/Loop").Start();
    auto duck = audio->CreateInstance("snapshot:/SlowDuck");
    duck.Start();
    // Half-way through its 0.5 s fade-in it has made half its change (x0.75).
    EXPECT_NEAR(LastLeft(Mix(0.25f)), 0.4f * 0.75f, 0.01f);
    // 0.75 s after the start the 0.5 s fade-in is over, and the bus holds at half: 0.4 * 0.5 =
    // 0.2.
    EXPECT_NEAR(LastLeft(Mix(0.5f)), 0.2f, 1e-4f);
    duck.Stop(StopMode::AllowFadeOut);
    EXPECT_EQ(duck.playbackState(), PlaybackState::Stopping);
    EXPECT_NEAR(LastLeft(Mix(0.25f)), 0.4f * 0.75f, 0.01f);
    // 0.25 + 0.3 = 0.55 s outlasts the fade-out, so the bus is back at full level and the snapshot
    // has stopped by itself.
    EXPECT_NEAR(LastLeft(Mix(0.3f)), 0.4f, 1e-4f);
    EXPECT_EQ(duck.playbackState(), PlaybackState::Stopped);
}

TEST_F(MixerSnapshots, TwoSnapshotsOnOneBusMultiply) {
    audio->CreateInstance("event:/A/Loop").Start();
    audio->CreateInstance("snapshot:/Duck").Start();
    audio->CreateInstance("snapshot:/SlowDuck").Start();
    // 0.6 s lets SlowDuck finish its fade-in, giving 0.05. If one snapshot replaced the other, the
    // result would be 0.1 or 0.2.
    EXPECT_NEAR(LastLeft(Mix(0.6f)), 0.4f * 0.25f * 0.5f, 1e-4f);
}

class MixerParameters : public MixerFixture {};

TEST_F(MixerParameters, AParameterMovesAtItsSeekSpeed) {
    auto instance = audio->CreateInstance("event:/Param");
    instance.Start();
    // Level starts at 0, where the layer is silent, so what is heard later comes from the
    // parameter.
    EXPECT_EQ(Peak(Mix(0.05f)), 0.0f);
    instance.SetParameter("Level", 4);
    // The value asked for is known at once; the sound gets there at 2 units a second.
    EXPECT_EQ(instance.GetParameter("Level"), 4.0f);
    // The layer fades in between 0 and 1: a quarter second in, the value is 0.5.
    EXPECT_NEAR(LastLeft(Mix(0.25f)), 0.5f, 0.01f);
    // At 4 two seconds after it was set.
    EXPECT_NEAR(LastLeft(Mix(1.75f)), 1.0f, 0.01f);
    instance.SetParameter("Level", 0);
    // Falling from 4 at 2 units a second, the value is 1.5 after 1.25 s. That is still above 1,
    // where the layer's fade ends, so the level has not dropped yet.
    EXPECT_NEAR(LastLeft(Mix(1.25f)), 1.0f, 0.01f);
    // Another 0.5 s takes the value from 1.5 to 0.5, in the middle of the layer's fade.
    EXPECT_NEAR(LastLeft(Mix(0.5f)), 0.5f, 0.01f);
}

TEST_F(MixerParameters, AParameterWithoutSeekSpeedJumps) {
    auto instance = audio->CreateInstance("event:/ParamJump");
    instance.Start();
    Mix(0.02f);
    instance.SetParameter("Level", 2);
    // At the 2 units a second of event:/Param, 10 ms would bring the value only to 0.02; full
    // level this early means it jumped.
    EXPECT_NEAR(LastLeft(Mix(0.01f)), 1.0f, 1e-5f);
}

// The range runs from 0 to 4. The instance is not started, so the clamp belongs to setting the
// value and not to rendering.
TEST_F(MixerParameters, AValueOutsideTheRangeIsClamped) {
    auto instance = audio->CreateInstance("event:/Param");
    instance.SetParameter("Level", 9);
    EXPECT_EQ(instance.GetParameter("Level"), 4.0f);
    instance.SetParameter("Level", -3);
    EXPECT_EQ(instance.GetParameter("Level"), 0.0f);
}

TEST_F(MixerParameters, AValueSetBeforeTheStartIsWhereItStarts) {
    auto instance = audio->CreateInstance("event:/Param");
    instance.SetParameter("Level", 3);
    instance.Start();
    // Full level after 10 ms shows that the value began at 3. Seeking up from 0 would have reached
    // just 0.02 and be almost silent.
    EXPECT_NEAR(LastLeft(Mix(0.01f)), 1.0f, 1e-5f);
}

TEST_F(MixerParameters, AnUnknownParameterWarnsOnce) {
    engine::LogCapture log;
    auto instance = audio->CreateInstance("event:/Param");
    instance.SetParameter("Nope", 1);
    // The second call differs in value but not in name, and adds no second warning.
    instance.SetParameter("Nope", 2);
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Nope"));
}

} // namespace

// Sounds piling up on the master output used to be cut flat at full scale.
TEST(MasterLimit, PassesNormalLevelsAndNeverReachesFullScale) {
    for (float x : {0.0f, 0.25f, -0.5f, 0.85f, -0.85f})
        EXPECT_FLOAT_EQ(engine::Mixer::SoftLimit(x), x) << x;
    float last = 0;
    for (float x : {0.9f, 1.0f, 1.5f, 3.0f, 50.0f}) {
        const float y = engine::Mixer::SoftLimit(x);
        EXPECT_LE(y, 0.98f) << x;
        EXPECT_GE(y, last) << "it never falls as the input grows";
        EXPECT_FLOAT_EQ(engine::Mixer::SoftLimit(-x), -y);
        last = y;
    }
}
