// SPDX-License-Identifier: GPL-3.0-or-later
// Positioned sounds against the listener: panning, distance, and an attached
// instance that stays where its object was last seen.
#include "AudioTestBank.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"

using engine::AudioListener;
using engine::GameObject;

namespace {

class Spatial : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSystemOptions options;
        options.output = engine::AudioOutputKind::Manual;
        audio = &engine.AddSystem<engine::AudioSystem>(options);
        ASSERT_EQ(audio->LoadBankText("Calibration.json", audiotest::kCalibrationBank), "");
        engine.AddScene([this](engine::Scene& scene) {
            camera = &scene.CreateObject("Camera");
            camera->SetPosition({0, 0, -10});
            camera->AddComponent<AudioListener>();
            unit = &scene.CreateObject("Unit");
        });
        engine.LoadSceneNow(0);
    }

    // One frame (the audio system's bookkeeping runs at its end), then a short mix.
    std::pair<float, float> Frame() {
        engine.Step(1.0 / 60.0);
        std::vector<float> out(2 * 512);
        audio->Render(out);
        return {out[out.size() - 2], out.back()};
    }

    engine::Engine engine;
    engine::AudioSystem* audio = nullptr;
    GameObject* camera = nullptr;
    GameObject* unit = nullptr;
};

TEST_F(Spatial, ASoundToOneSideIsLouderInThatEar) {
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.AttachTo(*unit);
    instance.Start();
    unit->SetPosition({5, 0, 0});
    auto [l, r] = Frame();
    EXPECT_GT(r, l);
    EXPECT_GT(l, 0.0f);
    unit->SetPosition({-5, 0, 0});
    auto [l2, r2] = Frame();
    EXPECT_NEAR(l2, r, 1e-5f);
    EXPECT_NEAR(r2, l, 1e-5f);
}

TEST_F(Spatial, DistanceAttenuatesFromFullToSilence) {
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.AttachTo(*unit);
    instance.Start();
    // The event's range runs from 1 to 11 units (depth does not count).
    float last = 2.0f;
    for (float y : {0.5f, 3.0f, 6.0f, 9.0f}) {
        unit->SetPosition({0, y, 0});
        auto [l, r] = Frame();
        EXPECT_EQ(l, r);
        EXPECT_LT(l, last);
        last = l;
    }
    unit->SetPosition({0, 0.5f, 0});
    EXPECT_EQ(Frame().first, 1.0f);
    unit->SetPosition({0, 12, 0});
    EXPECT_EQ(Frame().first, 0.0f);
}

TEST_F(Spatial, AnAttachedInstanceKeepsItsLastPositionWhenItsObjectIsGone) {
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.AttachTo(*unit);
    instance.Start();
    instance.Release();
    unit->SetPosition({4, 0, 0});
    const auto heard = Frame();
    // Deactivated, then moved: the sound stays where the object was last active.
    unit->SetActive(false);
    unit->SetPosition({-8, 0, 0});
    EXPECT_EQ(Frame(), heard);
    // Destroyed: still there, still playing.
    engine.scene().Destroy(*unit);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Frame(), heard);
    EXPECT_TRUE(instance.isValid());
    // It is still heard from that place as the listener moves.
    camera->SetPosition({8, 0, -10});
    auto [l, r] = Frame();
    EXPECT_GT(l, r);
}

TEST_F(Spatial, AnInstanceAttachedAfterItStartedIsHeardFromItsObject) {
    unit->SetPosition({5, 0, 0});
    Frame();
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.Start();
    // The object stands still from here on: the attach alone must place the sound.
    instance.AttachTo(*unit);
    auto [l, r] = Frame();
    EXPECT_GT(r, l);
}

TEST_F(Spatial, WithoutAListenerASoundIsCentredAtFullVolume) {
    camera->SetActive(false);
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.AttachTo(*unit);
    unit->SetPosition({30, 0, 0});
    instance.Start();
    auto [l, r] = Frame();
    EXPECT_EQ(l, 1.0f);
    EXPECT_EQ(r, 1.0f);
}

TEST_F(Spatial, AListenerDestroyedWithoutItsHooksDropsOut) {
    auto instance = audio->CreateInstance("event:/Spatial");
    instance.AttachTo(*unit);
    unit->SetPosition({30, 0, 0});
    instance.Start();
    EXPECT_EQ(Frame().first, 0.0f);
    // No disable hook tells the audio system; the listener must still stop counting.
    engine.scene().DestroyImmediate(*camera);
    Frame();
    auto [l, r] = Frame();
    EXPECT_EQ(l, 1.0f);
    EXPECT_EQ(r, 1.0f);
}

TEST_F(Spatial, AnEventThatIsNotPositionedIgnoresItsObject) {
    auto instance = audio->CreateInstance("event:/A/Loop");
    instance.AttachTo(*unit);
    unit->SetPosition({30, 0, 0});
    instance.Start();
    auto [l, r] = Frame();
    EXPECT_NEAR(l, 0.4f, 1e-5f);
    EXPECT_NEAR(r, 0.4f, 1e-5f);
}

} // namespace
