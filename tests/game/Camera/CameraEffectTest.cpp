// SPDX-License-Identifier: GPL-3.0-or-later
// The camera's effects: the ultimate's shake through the noise stage, the jolt of a blow on
// the player, what reduced motion holds back, and the region a portal leads to, switched
// behind the fade.
#include "game/GameFixture.h"

#include "Code/Camera/CameraEffect.h"
#include "Code/Ui/FadeScreen.h"
#include "Code/World/Data.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Image.h"

#include <vector>

namespace {

using Polygon = std::vector<glm::vec2>;

const Polygon kStart{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Polygon kStreet{{1, -3}, {42.5f, -3}, {42.5f, 9.5f}, {1, 9.5f}};
const Polygon kArena{{100, -3}, {130, -3}, {130, 12}, {100, 12}};
const Polygon kEnd{{200, -3}, {240, -3}, {240, 12}, {200, 12}};

// Runs a shake as its own routine, as the player's controller does, and notes its end.
class ShakeCaller final : public engine::Component {
public:
    int ended = 0;
    void Run(CameraEffect& effect) { StartRoutine(Wrap(effect)); }

private:
    engine::Routine Wrap(CameraEffect& effect) {
        co_await effect.Shake();
        ++ended;
    }
};

class CameraEffects : public GameFixture {
protected:
    // Frame time of the timed cases: a binary fraction, so 2 s are exactly 32 frames.
    static constexpr double kStep = 1.0 / 16.0;

    void Build(bool withCamera, bool withFade) {
        Load([=, this](engine::Scene& s) {
            if (withFade) {
                engine::GameObject& screen = s.CreateObject("Fade");
                fadeImage = &screen.AddComponent<engine::ui::Image>();
                fadeImage->color = {0, 0, 0, 0};
                fade = &screen.AddComponent<FadeScreen>();
            }
            engine::GameObject& effects = s.CreateObject("Camera Effects");
            effect = &effects.AddComponent<CameraEffect>();
            effect->baseBorder = kStreet;
            effect->bossBorder = kArena;
            effect->endBorder = kEnd;
            if (withCamera) {
                engine::GameObject& rig = s.CreateObject("Virtual Camera");
                effect->virtualCamera = &rig.AddComponent<engine::FollowCamera>();
                confiner = &rig.AddComponent<engine::CameraConfiner>();
                confiner->SetBoundingShape(kStart);
                noise = &rig.AddComponent<engine::CameraNoise>();
            }
            caller = &s.CreateObject("Player").AddComponent<ShakeCaller>();
        });
        engine.StepFrames(1, kStep);
    }

    engine::ui::Image* fadeImage = nullptr;
    FadeScreen* fade = nullptr;
    CameraEffect* effect = nullptr;
    engine::CameraConfiner* confiner = nullptr;
    engine::CameraNoise* noise = nullptr;
    ShakeCaller* caller = nullptr;
};

TEST_F(CameraEffects, AShakeHoldsItsGainsForItsDurationThenDropsTheAmplitude) {
    struct Case {
        double frameTime;
        float timeScale;
        float duration, amplitude, frequency;
        int shakingFrames; // frames after which the gains are still held
    };
    const Case cases[] = {
        {0.04, 1, 0.3f, 1.2f, 2.0f, 7}, // 0.3 s in frames of 0.04 s: 0.02 s left after the seventh
        {0.07, 1, 0.3f, 1.2f, 2.0f, 4}, // 0.02 s left after the fourth
        {0.04, 1, 0.1f, 0.5f, 3.0f, 2}, // the scene's own values
        {0.04, 0, 0.3f, 1.2f, 2.0f, 7}, // real time: a paused clock does not hold the view shaking
        {0.5, 1, 0.3f, 1.2f, 2.0f, 0},  // one long frame spends the whole shake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame time " << c.frameTime << ", time scale " << c.timeScale);
        Build(true, false);
        engine.time().SetTimeScale(c.timeScale);
        effect->shakeDuration = c.duration;
        effect->shakeAmplitude = c.amplitude;
        effect->shakeFrequency = c.frequency;
        caller->Run(*effect);
        EXPECT_EQ(noise->amplitudeGain, 0.0f);
        for (int frame = 1; frame <= c.shakingFrames; ++frame) {
            engine.StepFrames(1, c.frameTime);
            EXPECT_EQ(noise->amplitudeGain, c.amplitude) << "frame " << frame;
            EXPECT_EQ(noise->frequencyGain, c.frequency) << "frame " << frame;
            EXPECT_EQ(caller->ended, 0);
        }
        engine.StepFrames(1, c.frameTime);
        EXPECT_EQ(noise->amplitudeGain, 0.0f);
        EXPECT_EQ(noise->frequencyGain, c.frequency);
        EXPECT_EQ(caller->ended, 1);
        EXPECT_EQ(effect->shakes, 1);
    }
}

TEST_F(CameraEffects, AShakeDuringAShakeRestartsTheSharedTimeAndBothCountItDown) {
    Build(true, false);
    ShakeCaller& second = caller->gameObject().AddComponent<ShakeCaller>();
    caller->Run(*effect);
    engine.StepFrames(3, 0.04);
    second.Run(*effect);
    EXPECT_FLOAT_EQ(effect->shakeTimeLeft(), 0.3f);
    // Both count the shared time down: 0.08 s a frame.
    for (int frame = 1; frame <= 3; ++frame) {
        engine.StepFrames(1, 0.04);
        EXPECT_EQ(noise->amplitudeGain, 1.2f) << "frame " << frame;
    }
    // The one that spends the last of the time drops the amplitude; the other finds the time
    // spent at its next step and ends with nothing more to do.
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(caller->ended + second.ended, 1);
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(caller->ended, 1);
    EXPECT_EQ(second.ended, 1);
    EXPECT_EQ(effect->shakeTimeLeft(), 0.0f);
}

TEST_F(CameraEffects, AShakeWithoutACameraStillEnds) {
    // The shake counted its time only while it had a camera to move, so without one its
    // routine waited frame after frame for good.
    Build(false, false);
    caller->Run(*effect);
    engine.StepFrames(9, 0.04);
    EXPECT_EQ(caller->ended, 1);
    EXPECT_EQ(effect->shakes, 1);
}

// A blow on the player jolts the view: smaller and shorter than the ultimate's shake, counted in
// real time, started again by the next blow. Nothing jolted the view before: a blow showed on
// the camera not at all.
TEST_F(CameraEffects, AJoltHoldsItsSmallerGainsForItsDurationThenDropsTheAmplitude) {
    Build(true, false);
    engine.time().SetTimeScale(0); // a killing blow stands the run still; the jolt still runs out
    EXPECT_LT(effect->joltAmplitude, effect->shakeAmplitude);
    EXPECT_LT(effect->joltDuration, effect->shakeDuration);
    effect->Jolt();
    EXPECT_EQ(effect->jolts, 1);
    // 0.18 s in frames of 0.04 s: 0.02 s left after the fourth.
    for (int frame = 1; frame <= 4; ++frame) {
        engine.StepFrames(1, 0.04);
        EXPECT_EQ(noise->amplitudeGain, effect->joltAmplitude) << "frame " << frame;
        EXPECT_EQ(noise->frequencyGain, effect->joltFrequency) << "frame " << frame;
    }
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(effect->joltTimeLeft(), 0.0f);
    effect->Jolt();
    engine.StepFrames(3, 0.04);
    effect->Jolt(); // a second blow starts it again
    engine.StepFrames(4, 0.04);
    EXPECT_EQ(noise->amplitudeGain, effect->joltAmplitude);
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(effect->jolts, 3);
}

TEST_F(CameraEffects, TheUltimatesShakeKeepsTheNoiseWhileAJoltRunsUnderIt) {
    Build(true, false);
    caller->Run(*effect);
    engine.StepFrames(1, 0.04);
    effect->Jolt();
    for (int frame = 1; frame <= 4; ++frame) {
        engine.StepFrames(1, 0.04);
        EXPECT_EQ(noise->amplitudeGain, effect->shakeAmplitude) << "frame " << frame;
    }
    // The shake (0.3 s) outlasts the jolt (0.18 s), and the view is still when both are over.
    engine.StepFrames(4, 0.04);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(caller->ended, 1);
}

// Reduced motion (the options' box) holds back every movement of the view: the ultimate's shake
// and a blow's jolt leave the noise still, and neither is counted.
TEST_F(CameraEffects, WithReducedMotionNeitherTheShakeNorTheJoltMovesTheView) {
    Build(true, false);
    Data::reducedMotion = true;
    caller->Run(*effect);
    effect->Jolt();
    for (int frame = 1; frame <= 10; ++frame) {
        engine.StepFrames(1, 0.04);
        EXPECT_EQ(noise->amplitudeGain, 0.0f) << "frame " << frame;
    }
    EXPECT_EQ(caller->ended, 1) << "the shake's routine ends at once";
    EXPECT_EQ(effect->shakes, 0);
    EXPECT_EQ(effect->jolts, 0);
    Data::reducedMotion = false;
    effect->Jolt();
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(noise->amplitudeGain, effect->joltAmplitude);
}

TEST_F(CameraEffects, APortalSwitchesTheRegionBehindTheFade) {
    struct Case {
        CameraEffect::Borders borders;
        const Polygon& region;
        float timeScale;
    };
    const Case cases[] = {
        {CameraEffect::Borders::Boss, kArena, 1},
        {CameraEffect::Borders::End, kEnd, 1},
        {CameraEffect::Borders::Base, kStreet, 1},
        {CameraEffect::Borders::Boss, kArena, 0}, // real time: the switch goes on under a stopped clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "borders " << static_cast<int>(c.borders) << ", time scale " << c.timeScale);
        Build(true, true);
        engine.time().SetTimeScale(c.timeScale);
        EventBus::GetPortal(c.borders);
        // 2 s: the fade out starts.
        engine.StepFrames(31, kStep);
        EXPECT_FALSE(fadeImage->enabled());
        EXPECT_FALSE(fade->sceneEnd);
        engine.StepFrames(1, kStep);
        EXPECT_TRUE(fadeImage->enabled());
        // 4 s: the new region, and the fade back, behind a black screen.
        engine.StepFrames(31, kStep);
        EXPECT_EQ(confiner->boundingShape(), kStart);
        EXPECT_FALSE(fade->sceneStarting);
        EXPECT_GT(fadeImage->color.w, FadeScreen::kBlackAlpha);
        engine.StepFrames(1, kStep);
        EXPECT_EQ(confiner->boundingShape(), c.region);
        EXPECT_TRUE(fade->sceneStarting || !fadeImage->enabled());
        // A second later the picture is back.
        engine.StepFrames(16, kStep);
        EXPECT_FALSE(fade->sceneStarting);
        EXPECT_FALSE(fadeImage->enabled());
        EXPECT_EQ(fadeImage->color, glm::vec4(0, 0, 0, 0));
    }
}

TEST_F(CameraEffects, TwoPortalsCloseTogetherSwitchTwice) {
    Build(true, true);
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    engine.StepFrames(16, kStep);
    EventBus::GetPortal(CameraEffect::Borders::End);
    engine.StepFrames(48, kStep);
    EXPECT_EQ(confiner->boundingShape(), kArena);
    engine.StepFrames(16, kStep);
    EXPECT_EQ(confiner->boundingShape(), kEnd);
}

TEST_F(CameraEffects, WithoutTheFadeServiceTheRegionStillSwitches) {
    Build(true, false);
    EventBus::GetPortal(CameraEffect::Borders::End);
    engine.StepFrames(64, kStep);
    EXPECT_EQ(confiner->boundingShape(), kEnd);
}

TEST_F(CameraEffects, ADestroyedEffectNoLongerListens) {
    Build(true, true);
    engine.scene().DestroyImmediate(effect->gameObject());
    EXPECT_NO_THROW(EventBus::GetPortal(CameraEffect::Borders::End));
    engine.StepFrames(64, kStep);
    EXPECT_EQ(confiner->boundingShape(), kStart);
}

} // namespace
