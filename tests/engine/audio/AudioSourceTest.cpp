// SPDX-License-Identifier: GPL-3.0-or-later
// Engine audio sources: clips played through the same mixer, volume kept in
// [0, 1], and never left sounding for an object that has gone.
#include "AudioTestBank.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

#include <limits>
#include <vector>

using engine::AudioSource;

namespace {

// Drives an AudioSource on a child object through a hand-mixed audio system and checks it by
// output level, playing state and number of live instances. SetUp loads the calibration bank
// first, then builds the scene, then gives the source its clip, a constant signal at 0.5. Because
// the signal is flat, one sample from Level() shows the product of the volumes on its path.
// Level() also moves time on: a call runs one frame and mixes one block, so tests call it
// repeatedly to let clips end and destroyed objects go.
class AudioSources : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSystemOptions options;
        options.output = engine::AudioOutputKind::Manual;
        audio = &engine.AddSystem<engine::AudioSystem>(options);
        ASSERT_EQ(audio->LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
        engine.AddScene([this](engine::Scene& scene) {
            unit = &scene.CreateObject("Unit");
            action = &scene.CreateObject("Action", unit);
            source = &action->AddComponent<AudioSource>();
        });
        engine.LoadSceneNow(0);
        source->clip = audio->GetClip("clip:/Level");
    }

    float Level() {
        engine.Step(1.0 / 60.0);
        // 512 frames of interleaved left and right. Only the last right sample is returned, so a
        // ramp that finishes inside the block does not show.
        std::vector<float> out(2 * 512);
        audio->Render(out);
        return out.back();
    }

    engine::Engine engine;
    engine::AudioSystem* audio = nullptr;
    engine::GameObject* unit = nullptr;
    engine::GameObject* action = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSources, VolumeIsClampedToTheUnitRange) {
    struct Case {
        float set, expected;
    };
    // NaN fails every ordered comparison, so a plain min/max clamp could let it through; it has to
    // come out as 0.
    const Case cases[] = {{0.3f, 0.3f}, {0, 0},  {1, 1},
                          {-0.5f, 0},   {50, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        source->SetVolume(c.set);
        EXPECT_EQ(source->volume(), c.expected) << c.set;
    }
}

TEST_F(AudioSources, AClipPlaysAtTheClipsVolumeTimesTheSources) {
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
    source->SetVolume(1.0f);
    EXPECT_NEAR(Level(), 0.5f, 1e-5f);
    source->Stop();
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioSources, AClipOnABusFollowsTheBussVolumeControls) {
    source->loop = true;
    source->outputBus = "bus:/Group/A";
    audio->GetVca("vca:/A").SetVolume(0.5f);
    source->Play();
    // Clip 0.5 times VCA 0.5; the source's own volume is left alone.
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
}

TEST_F(AudioSources, AClipPlayedOnceEnds) {
    source->Play();
    EXPECT_GT(Level(), 0.0f);
    // The clip's sound lasts 0.25 s and the source does not loop it. 30 calls mix 15360 frames,
    // enough to pass the end at sample rates up to 61440 Hz.
    for (int i = 0; i < 30; ++i)
        Level();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioSources, PlayingWithoutAClipDoesNothing) {
    source->clip = {};
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

TEST_F(AudioSources, DeactivatingTheObjectStopsTheClip) {
    source->loop = true;
    source->Play();
    EXPECT_GT(Level(), 0.0f);
    // The source sits on the child, so this also checks that switching off a parent reaches it.
    unit->SetActive(false);
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioSources, AnObjectDestroyedWithoutHooksStillSilencesItsClip) {
    source->loop = true;
    source->Play();
    EXPECT_GT(Level(), 0.0f);
    engine.scene().DestroyImmediate(*unit);
    // The source's destructor runs at the end of this frame.
    Level();
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

TEST_F(AudioSources, ASceneUnloadEndsEverySound) {
    source->loop = true;
    source->Play();
    audio->CreateInstance("event:/A/Loop").Start();
    EXPECT_GT(Level(), 0.0f);
    // Loading runs the scene callback again, so unit, action and source now point at new objects.
    // The event instance belongs to no source and must end as well.
    engine.LoadSceneNow(0);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

// A source kept its instance for its whole life, so a pool of sources that had
// each played once used up every instance and later sounds were silently lost.
TEST_F(AudioSources, SourcesThatHavePlayedGiveTheirInstancesBack) {
    constexpr int kSources = 520;
    std::vector<AudioSource*> pool;
    for (int i = 0; i < kSources; ++i) {
        auto& s = engine.scene().CreateObject("Pooled").AddComponent<AudioSource>();
        s.clip = source->clip;
        pool.push_back(&s);
    }
    // Four batches of 130. The batch size must divide kSources, or the inner loop would index past
    // the pool.
    for (int batch = 0; batch < kSources; batch += 130) {
        for (int i = batch; i < batch + 130; ++i)
            pool[static_cast<size_t>(i)]->Play();
        EXPECT_EQ(audio->liveInstanceCount(), 130);
        for (int frame = 0; frame < 30; ++frame)
            Level();
        EXPECT_EQ(audio->liveInstanceCount(), 0) << "after the sources from " << batch;
    }
    engine::LogCapture log;
    EXPECT_TRUE(audio->CreateInstance("event:/A/Shot").isValid());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log.WarningCount(), 0);
}

// A stopped source gave nothing back either.
TEST_F(AudioSources, AStoppedSourceGivesItsInstanceBackAndPlaysAgainOnAFreshOne) {
    source->loop = true;
    source->Play();
    for (int frame = 0; frame < 60; ++frame)
        Level();
    // Still sounding: it keeps its instance, and its controls still reach it.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio->liveInstanceCount(), 1);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
    source->Stop();
    // No frame runs between Stop and this count, so the instance has to be given back at once.
    EXPECT_EQ(audio->liveInstanceCount(), 0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio->liveInstanceCount(), 1);
    // The volume was set on the earlier instance; the source keeps it and applies it to the new
    // one: 0.5 * 0.5.
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
}

TEST_F(AudioSources, PlayingAgainWhilePlayingKeepsOneInstance) {
    source->loop = true;
    source->Play();
    Level();
    source->Play();
    EXPECT_EQ(audio->liveInstanceCount(), 1);
    // Two overlapping instances would add up to 1.0.
    EXPECT_NEAR(Level(), 0.5f, 1e-5f);
}

TEST_F(AudioSources, ASourceWhoseClipHasEndedDoesNotReachTheInstanceThatTookItsPlace) {
    source->Play();
    for (int frame = 0; frame < 30; ++frame)
        Level();
    ASSERT_FALSE(source->isPlaying());
    // The given-back slot is the next one handed out.
    engine::EventInstance loop = audio->CreateInstance("event:/A/Loop");
    loop.Start();
    // The source last played on a slot that now belongs to the loop. Neither call may act on it,
    // so the loop stays at its event volume of 0.4.
    source->SetVolume(0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(loop.playbackState(), engine::PlaybackState::Playing);
    EXPECT_NEAR(Level(), 0.4f, 1e-5f);
}

} // namespace
