// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hit points beside the coins: a heart each, full while kept, an empty shell once
// lost, following the blows, the death and the resurrection, and changed only when they change.
#include "game/Player/PlayerFixture.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Flags/Shield.h"
#include "Code/Ui/HitPointsDisplay.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/UltyScripts.h"
#include "Code/World/Data.h"
#include "Scene/Hud/HudCanvas.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

#include <functional>

using namespace playertest;

namespace {

class HitPoints : public PlayerFixture {
protected:
    void Build() {
        BuildPlayerStreet({}, [this](engine::Scene& s) {
            Game& g = *s.FindFirstOfType<Game>();
            display = &HudCanvas::Build(s, g, *playerObject->GetComponent<PlayerControler>());
        });
    }
    // What the hearts show, left to right: 'o' full, '.' an empty shell.
    std::string Hearts() const {
        std::string shown;
        for (const auto& heart : display->hearts)
            shown += heart->enabled() ? 'o' : '.';
        return shown;
    }
    void Blow() {
        Strike::Deliver(*playerObject->GetComponent<engine::Collider>(), 1, DeathType::fireBollet, true);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            InputManager::ClearFrameFlags();
        }
    }

    HitPointsDisplay* display = nullptr;
};

TEST_F(HitPoints, TheCountOfFullHeartsForHitPoints) {
    const struct {
        float hp;
        int full;
    } cases[] = {{3, 3}, {2, 2}, {1, 1}, {0, 0}, {-2, 0}, {0.5f, 1}, {2.5f, 3}, {50, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(HitPointsDisplay::Full(c.hp, 3), c.full) << c.hp;
    EXPECT_EQ(HitPointsDisplay::Full(3, 0), 0);
}

// Each row: what happens in the run, the hearts shown a frame later, and how many times the
// hearts have been changed since the start. Frames in which nothing changes change nothing.
TEST_F(HitPoints, TheHeartsFollowBlowsTheDeathAndTheResurrectionAndChangeOnlyWithThem) {
    Build();
    ASSERT_EQ(display->hearts.size(), static_cast<size_t>(HudCanvas::kHearts));
    struct Row {
        const char* what;
        std::function<void()> happen;
        int frames;
        const char* hearts;
        int rebuilds;
    };
    const std::vector<Row> rows = {
        {"the start of the run", [] {}, 1, "ooo", 1},
        {"a while with nothing happening", [] {}, 30, "ooo", 1},
        {"an enemy's blow", [this] { Blow(); }, 1, "oo.", 2},
        {"a second with nothing happening", [] {}, 60, "oo.", 2},
        {"a blow taken by the shield",
         [this] {
             EventBus::GetPlayerShield(1);
             Data::shield = true;
             Blow();
         },
         1, "oo.", 2},
        {"the shield spent and another blow",
         [this] {
             player->shield->ShieldCheck();
             Blow();
         },
         1, "o..", 3},
        {"the hurt window after that blow running out", [] {}, 70, "o..", 3},
        {"the killing blow", [this] { Blow(); }, 1, "...", 4},
        {"lying dead through the offer", [] {}, 100, "...", 4},
        {"the resurrection", [this] { player->Resurrection(); }, 1, "o..", 5},
        {"the revival and the run again", [] {}, 200, "o..", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.happen();
        Step(row.frames);
        EXPECT_EQ(Hearts(), row.hearts);
        EXPECT_EQ(display->shown(), HitPointsDisplay::Full(player->hp, HudCanvas::kHearts));
        EXPECT_EQ(display->rebuilds(), row.rebuilds);
    }
    EXPECT_EQ(State(), "PlayerStateIdle");
}

TEST_F(HitPoints, TheDragonFormsFiftyPointsShowEveryHeartFull) {
    Build();
    Blow();
    Step(70); // past the hurt window the blow opens
    Blow();
    Step(1);
    EXPECT_EQ(Hearts(), "o..");
    playerObject->GetComponentInChildren<UltyScripts>()->DragonUlty();
    Step(1);
    EXPECT_EQ(Hearts(), "ooo");
    Step(70);
    Blow();
    Step(1);
    EXPECT_EQ(Hearts(), "ooo") << "49 points are still more than three hearts";
    EXPECT_EQ(display->rebuilds(), 4);
}

} // namespace
