// Engine audio sources: clips played through the same mixer, volume kept in
// [0, 1], and never left sounding for an object that has gone.
#include "AudioTestBank.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

#include <limits>

using engine::AudioSource;

namespace {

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
    const Case cases[] = {{0.3f, 0.3f}, {0, 0}, {1, 1}, {-0.5f, 0}, {50, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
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
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
}

TEST_F(AudioSources, AClipPlayedOnceEnds) {
    source->Play();
    EXPECT_GT(Level(), 0.0f);
    for (int i = 0; i < 30; ++i) Level();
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
    engine.LoadSceneNow(0);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(audio->liveInstanceCount(), 0);
}

} // namespace
