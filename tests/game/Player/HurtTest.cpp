// SPDX-License-Identifier: GPL-3.0-or-later
// A blow on the player shows and sounds at once: its sprite tinted red a moment (its alpha left
// alone), the camera jolted unless motion is reduced, and the hurt sound while it still stands.
#include "PlayerFixture.h"
#include "support/SilentAudio.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/PadRumble.h"
#include "Code/Units/Player/HurtWindow.h"
#include "Code/World/Data.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/NullHaptics.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

using namespace playertest;

namespace {

class Hurt : public PlayerFixture {
protected:
    Hurt() { audio = &testsupport::AddSilentAudio(engine, true); }
    void Blow() {
        Strike::Deliver(*playerObject->GetComponent<engine::Collider>(), 1, DeathType::fireBollet, true);
    }
    // How many instances of the event were made since the last call.
    int Made(const std::string& path) {
        const auto& ops = audio->recorded();
        const auto n = std::count_if(ops.begin(), ops.end(), [&](const engine::AudioOperation& op) {
            return op.kind == engine::AudioOperation::Kind::Create && op.path == path;
        });
        audio->ClearRecorded();
        return static_cast<int>(n);
    }
    engine::SpriteRenderer& Sprite() { return *player->spriteRenderer; }
    CameraEffect& Camera() { return *player->cameraEffect; }

    engine::AudioSystem* audio = nullptr;
};

constexpr const char* kHurt = "event:/PC/PC_PureDamage";

// Each row: how many blows have landed, whether the player then reads as hurt (red), and what the
// blow asked for: the hurt sound and the jolt. The killing blow is told by the death, not by the
// hurt sound; a body lying dead shows nothing more.
TEST_F(Hurt, EachBlowFlashesJoltsAndSoundsUntilTheKillingOne) {
    BuildPlayerStreet();
    Made(kHurt);
    ASSERT_EQ(&Sprite(), playerObject->FindChild("Visual")->GetComponent<engine::SpriteRenderer>());
    const struct {
        const char* blow;
        float hpAfter;
        int sounds;
        int jolts; // in all so far
        bool tinted;
    } rows[] = {
        {"the first blow", 2, 1, 1, true},
        {"the second", 1, 1, 2, true},
        {"the killing blow", 0, 0, 3, true},
        {"a blow on the body lying dead", -1, 0, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.blow);
        Blow();
        EXPECT_EQ(player->hp, row.hpAfter);
        EXPECT_EQ(Made(kHurt), row.sounds);
        EXPECT_EQ(Camera().jolts, row.jolts);
        EXPECT_EQ(Sprite().color.y < 1.0f, row.tinted);
        if (row.tinted) {
            EXPECT_EQ(glm::vec3(Sprite().color), HurtTint::kPlayerTint);
            EXPECT_FLOAT_EQ(player->hurtTintLeft(), HurtTint::kPlayerTime);
        }
        // The tint is a one-off: gone a fifth of a second later, whatever the run does (the
        // hurt window's blinking, which sets the alpha alone, goes on meanwhile).
        for (int i = 0; i < 13; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
        EXPECT_EQ(glm::vec3(Sprite().color), glm::vec3(1, 1, 1));
        // Past the hurt window the next blow counts.
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
        EXPECT_EQ(Sprite().color, glm::vec4(1, 1, 1, 1));
    }
}

// The pads buzz for a blow that lands and for the ultimate, through the engine's haptics (the
// null back-end counts what was asked); a blow held back by the hurt window, and anything while
// the options' "Pad rumble" is off, asks for nothing.
TEST_F(Hurt, ABlowAndTheUltimateAskForARumbleUnlessTheOptionsSayNo) {
    for (bool rumble : {true, false}) {
        SCOPED_TRACE(rumble ? "rumble on" : "rumble off");
        auto haptics = std::make_shared<engine::NullHaptics>();
        engine.SetService<engine::Haptics>(haptics);
        BuildPlayerStreet();
        Data::rumble = rumble;
        const int each = rumble ? 1 : 0;
        Blow();
        EXPECT_EQ(haptics->asked(), each);
        if (rumble) {
            EXPECT_FLOAT_EQ(haptics->last().high, PadRumble::kBlow.high);
            EXPECT_EQ(haptics->last().milliseconds, PadRumble::kBlow.milliseconds);
        }
        Blow();
        EXPECT_EQ(haptics->asked(), each) << "held back by the hurt window: nothing landed";
        player->UltyEffect();
        EXPECT_EQ(haptics->asked(), 2 * each);
        if (rumble) {
            EXPECT_EQ(haptics->last().milliseconds, PadRumble::kUltimate.milliseconds);
        }
        engine.Shutdown();
        Data::ResetForTests();
    }
}

TEST_F(Hurt, TheTintSetsOnlyTheColourAndTheHurtWindowOnlyTheAlpha) {
    BuildPlayerStreet();
    Blow();
    // Through the tint's fifth of a second the window blinks the alpha, and neither touches the
    // other's channel.
    for (int i = 0; i < 13; ++i) {
        const glm::vec4 c = Sprite().color;
        if (player->hurtTintLeft() > 0) {
            EXPECT_EQ(glm::vec3(c), HurtTint::kPlayerTint) << "frame " << i;
        }
        EXPECT_TRUE(c.w == 1.0f || c.w == HurtWindow::kDimAlpha) << "frame " << i << ": alpha " << c.w;
        Frames(1);
    }
    EXPECT_EQ(glm::vec3(Sprite().color), glm::vec3(1, 1, 1));
}

TEST_F(Hurt, WithReducedMotionTheBlowStillFlashesTheSpriteAndSoundsButDoesNotJolt) {
    BuildPlayerStreet();
    Made(kHurt);
    Data::reducedMotion = true;
    Blow();
    EXPECT_LT(Sprite().color.y, 1.0f);
    EXPECT_EQ(Made(kHurt), 1);
    EXPECT_EQ(Camera().jolts, 0);
    EXPECT_EQ(Camera().joltTimeLeft(), 0.0f);
}

} // namespace
