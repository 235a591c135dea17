// SPDX-License-Identifier: GPL-3.0-or-later
// The cyborg: asleep until an arch wakes it, then the chase, its jumps, blows and deaths, and
// a cyborg drawn again after dying that behaves as a new one.
#include "game/Enemies/EnemyFixture.h"

#include "Code/Flags/Shield.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateDeath.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateIdle.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateJump.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using enemytest::EnemyFixture;

// What happens to a cyborg placed at a distance from the player: asleep it lies the two frames it
// takes to settle first, awake it is also woken and has run for the second waking takes.
using CyborgSituation = enemytest::Situation<CyborgControler>;
void Asleep(EnemyFixture& f, CyborgControler&) {
    f.Frames(2);
}
void Awake(EnemyFixture& f, CyborgControler& c) {
    f.Frames(2);
    EventBus::ActivateCyborgs();
    f.Frames(62);
    ASSERT_EQ(EnemyFixture::StateOf(c), "CyborgStateRun");
}

const CyborgSituation kSituations[] = {
    {"asleep, the player ahead within reach", "Cyborg", 10, 8.6f, Asleep, nullptr, 120, "CyborgStateAttack"},
    {"asleep, the player behind within reach", "Cyborg", 14, 16, Asleep, nullptr, 120, "CyborgStateAttack"},
    {"asleep, the player out of reach", "Cyborg", 14, 8, Asleep, nullptr, 120, "CyborgStateIdle", true},
    {"asleep, the arch's wake-up under a second ago", "Cyborg", 20, 8, Asleep,
     [](EnemyFixture&, CyborgControler&) { EventBus::ActivateCyborgs(); }, 55, "CyborgStateIdle", true},
    {"asleep, the arch's wake-up a second ago", "Cyborg", 20, 8, Asleep,
     [](EnemyFixture&, CyborgControler&) { EventBus::ActivateCyborgs(); }, 65, "CyborgStateRun"},
    {"awake, the player far ahead on a flat street", "Cyborg", 30, 8, Awake, nullptr, 60, "CyborgStateRun",
     true},
    {"awake, the player ahead within reach", "Cyborg", 11, 8, Awake, nullptr, 60, "CyborgStateAttack"},
    {"awake, the player behind within reach", "Cyborg", 8, 10.6f, Awake, nullptr, 60, "CyborgStateAttack"},
    {"awake, an obstacle ahead", "Cyborg", 21, 8, Awake, nullptr, 120, "CyborgStateJump", false, {}, 19},
    {"awake, a pit ahead", "Cyborg", 21, 8, Awake, nullptr, 120, "CyborgStateJump", false, {18, 16}},
    {"awake, the run paused", "Cyborg", 30, 8, Awake, [](EnemyFixture& f, CyborgControler&) { f.Pause(); },
     60, "CyborgStateRun", true},
    {"hit by the sword", "Cyborg", 30, 8, Awake,
     [](EnemyFixture&, CyborgControler& c) { c.Hit(1, DeathType::sword); }, 5, "CyborgStateDeath"},
    {"hit by a wave", "Cyborg", 30, 8, Awake,
     [](EnemyFixture&, CyborgControler& c) { c.Hit(1, DeathType::ulty); }, 5, "CyborgStateDeath"},
    {"hit by a drone shot", "Cyborg", 30, 8, Awake,
     [](EnemyFixture&, CyborgControler& c) { c.Hit(1, DeathType::dron); }, 5, "CyborgStateDeath"},
    {"into a kill trigger", "Cyborg", 30, 8, Awake,
     [](EnemyFixture& f, CyborgControler& c) { f.KillTriggerAt(c); }, 5, "CyborgStateDeath"},
    {"asleep, into a kill trigger", "Cyborg", 30, 8, Asleep,
     [](EnemyFixture& f, CyborgControler& c) { f.KillTriggerAt(c); }, 5, "CyborgStateDeath"},
};

class CyborgStates : public enemytest::Situations<CyborgControler> {};

TEST_P(CyborgStates, GoesWhereTheSituationLeads) {
    Play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Situations, CyborgStates, testing::ValuesIn(kSituations),
                         enemytest::SituationName());

class Cyborgs : public EnemyFixture {};

// The reward of a death, by the kind of the killing blow.
TEST_F(Cyborgs, ADeathScoresTenAndAnUltimateChargeUnlessTheUltimateKilled) {
    struct Kill {
        DeathType kind;
        bool byTrigger;
        int charges;
    };
    for (const Kill k : {Kill{DeathType::sword, false, 1}, Kill{DeathType::dron, false, 1},
                         Kill{DeathType::ulty, false, 0}, Kill{DeathType::Null, true, 1}}) {
        BuildEnemyStreet();
        CyborgControler* c = Place<CyborgControler>("Cyborg", 30);
        Frames(2);
        const int score = game->score, charges = game->ultyChargeCount;
        if (k.byTrigger)
            KillTriggerAt(*c);
        else
            c->Hit(1, k.kind);
        Frames(5);
        EXPECT_EQ(game->score - score, 10) << static_cast<int>(k.kind);
        EXPECT_EQ(game->ultyChargeCount - charges, k.charges) << static_cast<int>(k.kind);
        EXPECT_EQ(c->gameObject().layer(), GameLayers::Number(GameLayer::DeadUnit));
    }
}

TEST_F(Cyborgs, AKillTriggerMetWhileDyingIsIgnored) {
    BuildEnemyStreet();
    CyborgControler* c = Place<CyborgControler>("Cyborg", 30);
    Frames(2);
    c->Hit(1, DeathType::sword);
    Frames(3);
    // Read after the sword has already scored its ten, so any later change can only come from the
    // trigger.
    const int score = game->score;
    KillTriggerAt(*c);
    Frames(5);
    EXPECT_EQ(game->score, score);
    EXPECT_EQ(log.Count("Cyborg state CyborgStateDeath"), 0) << "the death state is not entered again";
}

TEST_F(Cyborgs, ADeadCyborgGoesBackToThePoolItCameFromASecondLater) {
    BuildEnemyStreet();
    // Counted before Place takes one out; an equal count at the end means that the cyborg came
    // back.
    const int idle = Idle("Mobs");
    CyborgControler* c = Place<CyborgControler>("Cyborg", 30);
    Frames(2);
    c->Hit(1, DeathType::sword);
    // Still there after 55 frames and gone by 65: together the two checks pin the one-second
    // delay.
    Frames(55);
    EXPECT_TRUE(c->gameObject().activeSelf());
    Frames(10);
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(Idle("Mobs"), idle);
    EXPECT_EQ(Idle("Cyborgs"), 4) << "the pool of the authored cyborgs is left alone";
}

// Asleep against the player it punches, again and again: each blow lands only once the arm has
// been drawn back; the hurt window then holds the next one back, and with the shield up the
// shield takes every blow and no window holds any.
TEST_F(Cyborgs, APunchLandsPastItsWindUpAndTheShieldTakesThem) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "unshielded");
        BuildEnemyStreet();
        PlayerAt(8);
        if (shielded) {
            EventBus::GetPlayerShield(10);
            Data::shield = true;
        }
        const float hp = player->hp;
        const auto taken = [&] {
            return shielded ? 10 - player->shield->shieldPower : static_cast<int>(hp - player->hp);
        };
        Place<CyborgControler>("Cyborg", 8.6f);
        Frames(static_cast<int>(CyborgStateAttack::kWindUp * 60) - 1);
        EXPECT_EQ(taken(), 0) << "the arm is still drawn back";
        Frames(62 - static_cast<int>(CyborgStateAttack::kWindUp * 60)); // a second asleep against the player
        EXPECT_EQ(taken(), shielded ? 2 : 1);
        if (shielded) {
            EXPECT_EQ(player->hp, hp);
        }
    }
}

// Running beside the player it holds its fire: a shot from there would land before it was seen.
TEST_F(Cyborgs, NoShotIsFiredAtAPlayerCloseBy) {
    for (const float away : {2.0f, 20.0f}) {
        SCOPED_TRACE(away);
        BuildEnemyStreet();
        PlayerAt(8);
        CyborgControler* c = Place<CyborgControler>("Cyborg", 8 + away);
        ASSERT_TRUE(c);
        c->isActive = true;
        c->ChangeState<CyborgStateRun>();
        const int idle = Idle("CyborgBoolets");
        for (int i = 0; i < 50; ++i) {
            // Held at its distance, as a cyborg keeping pace with the player is.
            c->gameObject().SetPosition({8 + away, c->gameObject().position().y, 0});
            c->CreateBoolet();
            Frames(1);
        }
        EXPECT_EQ(Idle("CyborgBoolets") < idle, away > CyborgControler::kHoldFireWithin);
    }
}

TEST_F(Cyborgs, ItsRunFiresFromTheCyborgPool) {
    BuildEnemyStreet();
    PlayerAt(8);
    CyborgControler* c = Place<CyborgControler>("Cyborg", 30);
    Frames(2);
    const int idle = Idle("CyborgBoolets");
    EventBus::ActivateCyborgs();
    Frames(62 + 50); // the run's animation fires on its sixth beat
    // Only fewer, not an exact number, since a shot may have been fired more than once or already
    // be back.
    EXPECT_LT(Idle("CyborgBoolets"), idle);
    EXPECT_EQ(Idle("MinotaurBoolets"), 4);
    (void)c;
}

// Killed, pooled and drawn again, many times over: each draw is a new cyborg, asleep, whole,
// on its live layer at the street's height facing down the street, and it goes through the
// same states frame by frame as the first one did.
TEST_F(Cyborgs, ADrawnAgainCyborgBehavesExactlyAsAFreshOne) {
    BuildEnemyStreet();
    const auto life = [&]() {
        PlayerAt(8);
        CyborgControler* c = Place<CyborgControler>("Cyborg", 11.5f);
        EXPECT_TRUE(c);
        EXPECT_FLOAT_EQ(c->hp, c->maxHp);
        EXPECT_EQ(StateOf(*c), "CyborgStateIdle");
        EXPECT_EQ(c->gameObject().layer(), GameLayers::Number(GameLayer::Cyborg));
        EXPECT_FLOAT_EQ(c->gameObject().position().y, EnemyTuning::kCyborgFlor);
        EXPECT_FLOAT_EQ(c->gameObject().localEulerAngles().y, 180.0f);
        EXPECT_FALSE(c->isActive);
        EXPECT_FALSE(c->dead);
        std::vector<std::string> states;
        Frames(2);
        EventBus::ActivateCyborgs();
        for (int i = 0; i < 150; ++i) {
            Frames(1);
            states.push_back(StateOf(*c));
        }
        c->Hit(1, DeathType::sword);
        Frames(70);
        EXPECT_FALSE(c->gameObject().activeSelf());
        return states;
    };
    const std::vector<std::string> first = life();
    ASSERT_TRUE(std::find(first.begin(), first.end(), "CyborgStateAttack") != first.end());
    for (int cycle = 0; cycle < 12; ++cycle)
        EXPECT_EQ(life(), first) << "draw " << cycle + 2;
}

TEST_F(Cyborgs, AnAnimatorWithoutTheRunsStatesWarnsOnceAndTheCyborgGoesOn) {
    BuildEnemyStreet();
    PlayerAt(8);
    CyborgControler* c = Place<CyborgControler>("Cyborg", 14);
    // Swaps in an animator that lacks the states the run asks for. The two seconds of running
    // below would ask repeatedly, yet the log may name the missing one once.
    c->animator->LoadController("Animators/Coin");
    Frames(2);
    EventBus::ActivateCyborgs();
    Frames(62 + 120);
    EXPECT_EQ(log.Count("RunAttack"), 1);
    c->Hit(1, DeathType::sword);
    Frames(70);
    EXPECT_FALSE(c->gameObject().activeSelf()) << "the death ran its course without its animation";
}

} // namespace

namespace {

// What the drone leads a cyborg by: its drift along the world's x axis.
TEST_F(Cyborgs, ItsDriftIsTheStreetsWhileAsleepAndItsRunAwake) {
    struct Case {
        const char* what;
        float cyborgX;
        bool awake;
        float drift; // with the world at 5 a second
    };
    for (const Case k :
         {Case{"asleep", 20, false, -5.0f}, Case{"awake, the player behind it", 20, true, -5.8f},
          Case{"awake, the player ahead of it", 2, true, 5.8f}}) {
        SCOPED_TRACE(k.what);
        BuildEnemyStreet();
        PlayerAt(8);
        CyborgControler* c = Place<CyborgControler>("Cyborg", k.cyborgX);
        Frames(2);
        if (k.awake) {
            EventBus::ActivateCyborgs();
            Frames(62);
        }
        game->objectSpeed = 5;
        Frames(1);
        EXPECT_NEAR(c->Drift(), k.drift, 1e-4f);
    }
}

// Behind the boss portal the street holds for good: a cyborg running awake, a minotaur with
// the player in its reach and an enemy shot in flight stand where they are, in the state they
// were in; nothing strikes, throws or fires, and a sleeping cyborg does not wake.
TEST_F(Cyborgs, BehindTheBossPortalTheStreetsEnemiesAndShotsHoldForGood) {
    BuildEnemyStreet();
    PlayerAt(8);
    CyborgControler* awake = Place<CyborgControler>("Cyborg", 24);
    Frames(2);
    EventBus::ActivateCyborgs();
    Frames(70);
    ASSERT_EQ(StateOf(*awake), "CyborgStateRun");
    CyborgControler* asleep = Place<CyborgControler>("Cyborg", 30);
    engine::GameObject& point = engine.scene().CreateObject("ShotPoint");
    point.SetPosition({34, 1, 0});
    point.SetEulerAngles({0, 180, 0});
    engine::GameObject* shot = game->InjectPoolBoolet(pools->Find("MinotaurBoolets"), point);
    ASSERT_NE(shot, nullptr);
    MinotaurControler* minotaur = Place<MinotaurControler>("MinotaurFirstFlor", 9);
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    EXPECT_TRUE(game->isStreetClosed);
    Frames(1);
    const float awakeX = awake->gameObject().position().x;
    const float shotX = shot->position().x;
    const float hp = player->hp;
    const int cyborgShots = Idle("CyborgBoolets");
    const int minotaurShots = Idle("MinotaurBoolets");
    EventBus::ActivateCyborgs(); // the wake-up, were anything left to raise it
    Frames(240);                 // the shot's five seconds not yet run out
    EXPECT_FLOAT_EQ(awake->gameObject().position().x, awakeX);
    EXPECT_FLOAT_EQ(shot->position().x, shotX);
    EXPECT_EQ(StateOf(*awake), "CyborgStateRun");
    EXPECT_EQ(StateOf(*asleep), "CyborgStateIdle");
    EXPECT_EQ(StateOf(*minotaur), "MinotaurStateIdle");
    EXPECT_EQ(player->hp, hp);
    EXPECT_EQ(Idle("CyborgBoolets"), cyborgShots);
    EXPECT_EQ(Idle("MinotaurBoolets"), minotaurShots);
}

TEST_F(Cyborgs, ABlowShowsAsAMomentOfTint) {
    BuildEnemyStreet();
    CyborgControler* c = Place<CyborgControler>("Cyborg", 30);
    // A blow of 1 kills a cyborg with its usual health, and the tint is to be seen on a living
    // one.
    c->hp = c->maxHp = 2;
    Frames(2);
    auto* sprite = c->spriteRenderer.Get();
    ASSERT_EQ(sprite, c->GetComponent<engine::SpriteRenderer>());
    c->Hit(1, DeathType::sword);
    // Checked before any frame runs, so the blow itself must set the tint. The second component is
    // green, and lowering it shifts the white picture's colour.
    EXPECT_LT(sprite->color.y, 1.0f);
    Frames(10);
    EXPECT_EQ(sprite->color, glm::vec4(1, 1, 1, 1));
}

} // namespace
