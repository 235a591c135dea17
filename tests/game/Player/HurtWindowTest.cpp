// SPDX-License-Identifier: GPL-3.0-or-later
// The hurt window: after a blow the enemies cannot hurt the player again for a moment, which the
// player's sprite shows by blinking; the world's own dangers are not held back, and a blow the
// shield takes opens no window.
#include "PlayerFixture.h"
#include "support/CaseName.h"

#include "Code/Flags/Shield.h"
#include "Code/Units/Player/Behaviour/PlayerStateDeath.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "Code/World/Fire.h"
#include "Scene/SceneKit.h"
#include "engine/render/SpriteRenderer.h"

#include <set>

using namespace playertest;

namespace {

class HurtWindowTest : public PlayerFixture {
protected:
    // A blow of `kind` delivered as the thing that deals it does.
    void Deal(DeathType kind) {
        engine::Collider& body = *playerObject->GetComponent<engine::Collider>();
        switch (kind) {
        case DeathType::Laser:
            // The laser, and the burning floor's relay, which hits the unit on the collider.
            Strike::Deliver(body, 1, kind, false);
            break;
        default:
            Strike::Deliver(body, 1, kind, true);
            break;
        }
    }
    void ShieldUp() {
        EventBus::GetPlayerShield(1);
        Data::shield = true;
    }
    void ShieldSpent() {
        if (Shield* s = player->shield.Get()) s->ShieldCheck();
    }
    // A kill trigger under the player, as under a pit.
    void PitUnderThePlayer() {
        engine::GameObject& pit = engine.scene().CreateObject("PitTrigger");
        pit.SetTag("Death");
        pit.SetPosition(playerObject->position());
        SceneKit::Trigger(pit, {2, 2}, {0, 0.5f});
    }
    static constexpr int kInside = 30; // half a second
    static constexpr int kAfter = kHurtWindowFrames;
};

struct Case {
    const char* what;
    bool firstShielded; // the first blow is taken by the shield
    int wait;           // frames between the two
    DeathType second;
    bool pit; // the second is a fall into a pit, not a blow
    bool secondCounts;
};

const Case kCases[] = {
    {"an enemy's second blow inside the window", false, 30, DeathType::fireBollet, false, false},
    {"an enemy's second blow after the window", false, 66, DeathType::fireBollet, false, true},
    {"the succub's fire inside the window", false, 30, DeathType::succubFire, false, false},
    {"the laser inside the window", false, 30, DeathType::Laser, false, true},
    {"the burning floor inside the window", false, 1, DeathType::Laser, false, true},
    {"a pit inside the window", false, 30, DeathType::Null, true, true},
    {"an enemy's blow just after one the shield took", true, 1, DeathType::fireBollet, false, true},
};

class HurtWindowCases : public HurtWindowTest, public testing::WithParamInterface<Case> {};

TEST_P(HurtWindowCases, HoldsBackOnlyTheEnemiesBlowsAfterABlowTaken) {
    const Case& c = GetParam();
    BuildPlayerStreet();
    if (c.firstShielded) ShieldUp();
    Deal(DeathType::fireBollet);
    if (c.firstShielded) {
        EXPECT_EQ(player->hp, 3) << "the shield took the first";
        ShieldSpent();
    } else {
        EXPECT_EQ(player->hp, 2);
    }
    Frames(c.wait);
    const float before = player->hp;
    if (c.pit) {
        PitUnderThePlayer();
        Frames(2);
        EXPECT_EQ(player->inDeathState, c.secondCounts) << c.what;
        return;
    }
    Deal(c.second);
    EXPECT_EQ(player->hp < before, c.secondCounts) << c.what;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

INSTANTIATE_TEST_SUITE_P(Blows, HurtWindowCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                             return testsupport::CaseName(row.param.what);
                         });

// While the window lasts the player's sprite shows and dims in turns; after it, it shows whole.
TEST_F(HurtWindowTest, TheSpriteBlinksWhileTheWindowLasts) {
    BuildPlayerStreet();
    engine::SpriteRenderer* sprite = player->spriteRenderer.Get();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->color.w, 1.0f);
    EnemyBlow();
    std::set<float> seen;
    for (int i = 0; i < static_cast<int>(HurtWindow::kTime * 60) - 2; ++i) {
        Frames(1);
        seen.insert(sprite->color.w);
    }
    EXPECT_EQ(seen, (std::set<float>{HurtWindow::kDimAlpha, 1.0f})) << "it blinks";
    Frames(4);
    EXPECT_EQ(sprite->color.w, 1.0f) << "whole again";
    EXPECT_EQ(player->GetComponent<HurtWindow>()->left(), 0.0f);
}

// A succub's fire reached inside the window does nothing: no hit point, and no final death.
TEST_F(HurtWindowTest, AFireHeldBackMakesNoDeathFinal) {
    BuildPlayerStreet();
    EnemyBlow();
    engine::GameObject& flames = engine.scene().CreateObject("Fire");
    flames.SetPosition(playerObject->position());
    flames.AddComponent<Fire>();
    Frames(3);
    EXPECT_EQ(player->hp, 2);
    EXPECT_FALSE(player->isAbsoluteDead);
}

// A killing blow leaves nothing to blink: the dead player shows whole.
TEST_F(HurtWindowTest, TheDeadDoNotBlink) {
    BuildPlayerStreet();
    EnemyBlows(3);
    Frames(3);
    EXPECT_TRUE(player->inDeathState);
    EXPECT_EQ(player->spriteRenderer->color.w, 1.0f);
}

} // namespace
