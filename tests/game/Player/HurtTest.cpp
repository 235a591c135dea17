// A blow on the player shows and sounds at once: its sprite tinted red a moment (its alpha left
// alone), the camera jolted unless motion is reduced, and the hurt sound while it still stands.
#include "PlayerFixture.h"
#include "support/SilentAudio.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Ui/InputManager.h"
#include "Code/World/Data.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

using namespace playertest;

namespace {

class Hurt : public PlayerFixture {
protected:
    Hurt() {
        audio = &testsupport::AddSilentAudio(engine, true);
    }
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
        // The tint is a one-off: gone a fifth of a second later, whatever the run does.
        for (int i = 0; i < 13; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
        EXPECT_EQ(Sprite().color, glm::vec4(1, 1, 1, 1));
    }
}

TEST_F(Hurt, TheTintLeavesTheSpritesAlphaToWhoeverSetsIt) {
    BuildPlayerStreet();
    Sprite().color.w = 0.4f; // a blinking window after the blow, say
    Blow();
    EXPECT_EQ(Sprite().color, glm::vec4(HurtTint::kPlayerTint, 0.4f));
    Frames(13);
    EXPECT_EQ(Sprite().color, glm::vec4(1, 1, 1, 0.4f));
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
