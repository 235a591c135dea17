// SPDX-License-Identifier: GPL-3.0-or-later
// The displacer: its states as a table of situations and the state each leads to, blows that
// count only while it stands exposed, its dash's blows on the player, and its death.
#include "game/Arena/ArenaFixture.h"

#include "Code/Flags/Shield.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackActionState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackEndState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerDeadState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHitState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerJogging.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace {

using arenatest::ArenaFixture;
using T = ArenaTuning;

class DisplacerTest : public ArenaFixture {
protected:
    // Born and done with its birth, in the arena's middle, facing right, the player far away.
    void Ready() {
        BuildArena();
        PutPlayer({T::kLeftWallX + 1, T::kFloorY + 0.05f});
        displacer->gameObject().SetActive(true);
        // Past its birth: no birth's end is left to start the attack in the middle of a row.
        displacer->animator->Play("AttackIdle");
        Place(T::kCenterX, 0);
        Frames(2);
    }
    void Place(float x, float facing) {
        displacer->gameObject().SetPosition({x, T::kFloorY + 0.02f, 0});
        displacer->gameObject().SetEulerAngles({0, facing, 0});
    }
    std::string State() const { return displacer->state ? displacer->state->TypeName() : ""; }
    // Steps until the state changes: the new state, or "" if it held for `most` frames.
    std::string NextState(int most = 400) {
        const StateMachine* before = displacer->state.Get();
        for (int i = 0; i < most; ++i) {
            Frames(1);
            ++stepped;
            if (displacer->state.Get() != before) return State();
        }
        return "";
    }
    int stepped = 0;
};

// Each row: the displacer put into a situation, the state it goes to next, and what else holds.
TEST_F(DisplacerTest, EachSituationLeadsToItsNextState) {
    struct Row {
        const char* situation;
        std::function<void(DisplacerController&)> set;
        const char* next; // "" holds its state
        std::function<void(DisplacerController&)> then;
        int watch = 400; // frames to wait for the next state
    };
    const auto none = [](DisplacerController&) {};
    const std::vector<Row> rows = {
        {"the wind-up, once \"Attack\" has played", [](DisplacerController& d) { d.SetAttackStartState(); },
         "DisplacerAttackActionState", none},
        {"the dash towards the right wall: a turn, still dashing",
         [this](DisplacerController& d) {
             Place(T::kRightWallX - 2, 0);
             d.ChangeState<DisplacerAttackActionState>();
         },
         "",
         [](DisplacerController& d) {
             EXPECT_EQ(d.GetComponent<DisplacerAttackActionState>()->runCount, 1);
             EXPECT_EQ(d.gameObject().eulerAngles().y, 180.0f) << "turned about";
         },
         60},
        {"the dash meeting its third wall",
         [this](DisplacerController& d) {
             Place(T::kLeftWallX + 2, 180);
             d.ChangeState<DisplacerAttackActionState>();
             d.GetComponent<DisplacerAttackActionState>()->runCount = 2;
         },
         "DisplacerJogging",
         [](DisplacerController& d) {
             EXPECT_EQ(d.GetComponent<DisplacerAttackActionState>()->runCount, 0) << "reset on leaving";
             EXPECT_LT(d.gameObject().position().x, T::kLeftWallX + 1.0f) << "turned at the wall, not before";
         }},
        {"the run-out, for one second", [](DisplacerController& d) { d.ChangeState<DisplacerJogging>(); },
         "DisplacerAttackEndState", [this](DisplacerController&) { EXPECT_NEAR(stepped, 60, 2); }},
        {"the stop, once \"AttackEnd\" has played",
         [](DisplacerController& d) { d.ChangeState<DisplacerAttackEndState>(); }, "DisplacerHurtState",
         none},
        {"standing exposed, for three seconds",
         [](DisplacerController& d) { d.ChangeState<DisplacerHurtState>(); }, "DisplacerAttackStartState",
         [this](DisplacerController& d) {
             EXPECT_NEAR(stepped, 180, 2);
             EXPECT_EQ(d.GetComponent<DisplacerHurtState>()->_timerTime, 0.0f);
         }},
        {"a blow while exposed: it turns to the player and recoils",
         [this](DisplacerController& d) {
             d.ChangeState<DisplacerHurtState>();
             Frames(30);
             d.Hit(1, DeathType::sword);
             EXPECT_LT(d.spriteRenderer->color.y, 1.0f) << "the blow that counts tints it hot";
         },
         "DisplacerAttackStartState",
         [](DisplacerController& d) {
             EXPECT_EQ(d.hp, d.maxHp - 1);
             EXPECT_EQ(d.gameObject().eulerAngles().y, 180.0f) << "the player is to its left";
             EXPECT_EQ(d.GetComponent<DisplacerHurtState>()->_timerTime, 0.0f)
                 << "the hurt time left is dropped";
         }},
        {"its last hit point taken while exposed: the recoil, then its death",
         [](DisplacerController& d) {
             d.hp = 1;
             d.ChangeState<DisplacerHurtState>();
             d.Hit(1, DeathType::dron);
             EXPECT_EQ(d.state->TypeName(), "DisplacerHitState");
         },
         "DisplacerDeadState", [](DisplacerController& d) { EXPECT_TRUE(d.dead); }},
        {"a paused run",
         [this](DisplacerController& d) {
             d.ChangeState<DisplacerJogging>();
             game->isPause = true;
         },
         "",
         [this](DisplacerController& d) {
             EXPECT_EQ(d.GetComponent<DisplacerJogging>()->_time, DisplacerJogging::kRunOut);
             game->isPause = false;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        Ready();
        stepped = 0;
        row.set(*displacer);
        EXPECT_EQ(NextState(row.watch), row.next);
        row.then(*displacer);
    }
}

// Blows count only while it stands exposed: in every other state a blow changes nothing.
TEST_F(DisplacerTest, ABlowOutsideItsExposedStandChangesNothing) {
    struct Row {
        const char* state;
        std::function<void(DisplacerController&)> enter;
    };
    const std::vector<Row> rows = {
        {"DisplacerAttackStartState",
         [](DisplacerController& d) { d.ChangeState<DisplacerAttackStartState>(); }},
        {"DisplacerAttackActionState",
         [](DisplacerController& d) { d.ChangeState<DisplacerAttackActionState>(); }},
        {"DisplacerJogging", [](DisplacerController& d) { d.ChangeState<DisplacerJogging>(); }},
        {"DisplacerAttackEndState", [](DisplacerController& d) { d.ChangeState<DisplacerAttackEndState>(); }},
        {"DisplacerHitState", [](DisplacerController& d) { d.ChangeState<DisplacerHitState>(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Ready();
        row.enter(*displacer);
        const float facing = displacer->gameObject().eulerAngles().y;
        for (DeathType kind : {DeathType::sword, DeathType::dron, DeathType::ulty, DeathType::Laser})
            displacer->Hit(5, kind);
        EXPECT_EQ(displacer->hp, displacer->maxHp);
        EXPECT_EQ(displacer->spriteRenderer->color, glm::vec4(1, 1, 1, 1))
            << "no tint for a blow that does not count";
        EXPECT_EQ(State(), row.state);
        EXPECT_EQ(displacer->gameObject().eulerAngles().y, facing);
    }
}

// The dash strikes the player it runs through at most once per half second, through the shield
// while the shield is up; the run-out never strikes.
TEST_F(DisplacerTest, TheDashStrikesThePlayerAtMostTwiceASecond) {
    struct Row {
        const char* situation;
        bool shield;
        bool jogging;
        float hpLost;
        int shieldBlows;
    };
    const std::vector<Row> rows = {
        {"dashing through the player", false, false, 1, 0},
        {"dashing through the shielded player", true, false, 0, 1},
        {"running out through the player", false, true, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        Ready();
        player->hp = 10;
        if (row.shield) {
            EventBus::GetPlayerShield(5);
            Data::shield = true;
        }
        Frames(1);
        // The player stands 1.5 ahead; 0.3 s of dash takes the displacer through it.
        PutPlayer({T::kCenterX + 1.5f, T::kFloorY + 0.05f});
        Frames(1);
        if (row.jogging)
            displacer->ChangeState<DisplacerJogging>();
        else
            displacer->ChangeState<DisplacerAttackActionState>();
        Frames(24);
        EXPECT_EQ(player->hp, 10 - row.hpLost);
        if (row.shield) {
            EXPECT_EQ(player->shield->shieldPower, 5 - row.shieldBlows);
        }
        Data::shield = false;
    }
}

// Its death plays through, then tells the arena once that the skeleton's turn has come, and
// the displacer is gone.
TEST_F(DisplacerTest, ItsDeathReleasesTheSkeletonOnce) {
    Ready();
    int raised = 0;
    EventBus::enableSkeleton.Add([&raised] { ++raised; });
    displacer->ChangeState<DisplacerHurtState>();
    displacer->Hit(10, DeathType::sword);
    Frames(1);
    EXPECT_EQ(State(), "DisplacerDeadState");
    EXPECT_TRUE(displacer->animator->IsInState("Death"));
    EXPECT_EQ(raised, 0) << "not before the death has played";
    ASSERT_TRUE(Until([this] { return !displacer->gameObject().activeSelf(); }));
    Frames(60);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(parts.skeleton->gameObject().activeSelf()) << "the arena took it";
}

// The shipped controller has every state the code plays, with the lengths its timings rest on;
// "Born" and "Hit" start the attack at their very end, and every cue of its sound component
// is bound somewhere.
TEST_F(DisplacerTest, TheShippedControllerHasWhatTheStatesPlay) {
    auto controller = engine::AnimatorController::Load(engine, "Animators/Displacer");
    ASSERT_TRUE(controller);
    struct Row {
        const char* state;
        bool loop;
        float length;         // 0: any
        const char* atTheEnd; // the message bound at the clip's end, or null
    };
    const Row rows[] = {{"Born", false, 1.2f, "SetAttackStartState"},
                        {"Attack", false, 0.6f, nullptr},
                        {"AttackIdle", true, 0, nullptr},
                        {"AttackEnd", false, 0.5f, nullptr},
                        {"Hurt", true, 0, nullptr},
                        {"Hit", false, 0.6f, "SetAttackStartState"},
                        {"Death", false, 1.2f, nullptr}};
    std::vector<std::string> bound;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const int index = controller->FindState(row.state);
        ASSERT_GE(index, 0);
        EXPECT_EQ(controller->states()[static_cast<size_t>(index)].loop, row.loop);
        const engine::AnimationClip* clip = controller->ClipOf(index);
        ASSERT_NE(clip, nullptr);
        if (row.length > 0) {
            EXPECT_FLOAT_EQ(clip->length(), row.length);
        }
        bool endsWith = false;
        for (const engine::AnimationEvent& e : clip->events()) {
            bound.push_back(e.function);
            if (row.atTheEnd && e.function == row.atTheEnd && e.time == clip->length()) endsWith = true;
        }
        if (row.atTheEnd) {
            EXPECT_TRUE(endsWith);
        }
    }
    for (const char* cue : {"NPC_Displacer_born", "NPC_DisplacerAttack", "NPC_DisplacerAttackStop",
                            "NPC_DisplacerDeath", "NPC_DisplacerDMG"})
        EXPECT_NE(std::find(bound.begin(), bound.end(), cue), bound.end()) << cue;
}

} // namespace
