// SPDX-License-Identifier: GPL-3.0-or-later
// The succub: its states as a table of situations and the state each leads to, its death by
// every kind of blow, a succub used again from its pool, and what it does with bad conten
#include "game/Enemies/EnemyFixture.h"

#include "Code/Units/Succub/Behaviour/SuccubStateAttack.h"
#include "Code/Units/Succub/Behaviour/SuccubStateDie.h"
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRevers.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRun.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/Utilits/EventBus.h"
#include "Scene/Enemies/SuccubPrefab.h"
#include "Scene/GameLayers.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace {

using enemytest::EnemyFixture;

// The street has a gap here, ahead of the player, for the fire to miss. Every aim below keeps
// the player left of x 12, where walking fast would set the street moving.
constexpr float kGapX = 14;

class SuccubTest : public EnemyFixture {
protected:
    // The real succub template in "Succubs"; the street has floor everywhere but at the gap.
    void BuildSuccubStreet(int poolSize) { EnemyFixture::BuildSuccubStreet(poolSize, {kGapX}); }
    engine::Animator& FloorAt(float x) {
        std::vector<engine::Animator*> all;
        engine.scene().FindAllOfType(all);
        for (engine::Animator* a : all) {
            engine::GameObject& o = a->gameObject();
            if (o.name() == "FloorTile" && std::fabs(o.position().x - x) < 0.5f) return *a;
        }
        throw std::runtime_error("no floor tile there");
    }
    // Puts the player where the succub's aim falls on `x`.
    void AimAt(float x) {
        const float lead = (player->speed - game->objectSpeed) * SuccubStateAttack::kLead;
        const glm::vec3 p = playerObject->position();
        playerObject->SetPosition({x - lead, p.y, p.z});
    }
    engine::Collider* deathTrigger = nullptr;
};

// Each row: a succub put into a situation, the state it goes to next, and what else holds then.
TEST_F(SuccubTest, EachSituationLeadsToItsNextState) {
    struct Row {
        const char* situation;
        std::function<void(SuccubControler&)> set;
        const char* next; // "" holds its state
        std::function<void(SuccubControler&)> then;
    };
    const auto none = [](SuccubControler&) {};
    const std::vector<Row> rows = {
        {"the first idle after being drawn", none, "SuccubStateRun", none},
        {"an idle after a flight",
         [this](SuccubControler& s) { s.GetComponent<SuccubStateIdle>()->isCanAttack = true; },
         "SuccubStateAttack", none},
        {"a flight from the right half, facing left, until left of x 6",
         [this](SuccubControler& s) { s.ChangeState<SuccubStateRun>(); }, "SuccubStateRevers",
         [this](SuccubControler& s) { EXPECT_LT(s.gameObject().position().x, 6.0f); }},
        {"a flight from the left half, facing right, until right of x 18",
         [this](SuccubControler& s) {
             s.gameObject().SetPosition({8, 4, 0});
             s.gameObject().SetEulerAngles({0, 0, 0});
             s.ChangeState<SuccubStateRun>();
         },
         "SuccubStateRevers", [this](SuccubControler& s) { EXPECT_GT(s.gameObject().position().x, 18.0f); }},
        {"a turn about, which flips its facing",
         [this](SuccubControler& s) { s.ChangeState<SuccubStateRevers>(); }, "SuccubStateIdle",
         [this](SuccubControler& s) { EXPECT_EQ(s.gameObject().eulerAngles().y, 0.0f); }},
        {"an attack with the player ahead of it, over floor",
         [this](SuccubControler& s) {
             s.gameObject().SetPosition({4, 4, 0});
             AimAt(18);
             s.ChangeState<SuccubStateAttack>();
         },
         "SuccubStateIdle", [this](SuccubControler&) { EXPECT_TRUE(FloorAt(18).IsInState("Fire")); }},
        {"an attack with the player behind it, over floor",
         [this](SuccubControler& s) {
             s.gameObject().SetPosition({30, 4, 0});
             AimAt(10);
             s.ChangeState<SuccubStateAttack>();
         },
         "SuccubStateIdle", [this](SuccubControler&) { EXPECT_TRUE(FloorAt(10).IsInState("Fire")); }},
        {"an attack with a pit where the player will be",
         [this](SuccubControler& s) {
             AimAt(kGapX);
             s.ChangeState<SuccubStateAttack>();
         },
         "SuccubStateIdle",
         [this](SuccubControler&) {
             EXPECT_FALSE(FloorAt(kGapX - 2).IsInState("Fire"));
             EXPECT_FALSE(FloorAt(kGapX + 2).IsInState("Fire"));
         }},
        {"a sword's blow", [this](SuccubControler& s) { s.Hit(1, DeathType::sword); }, "SuccubStateDie",
         [this](SuccubControler& s) {
             EXPECT_EQ(game->ultyChargeCount, 1);
             EXPECT_EQ(s.gameObject().layer(), GameLayers::Number(GameLayer::DeadUnit));
         }},
        {"a drone's shot", [this](SuccubControler& s) { s.Hit(1, DeathType::dron); }, "SuccubStateDie",
         [this](SuccubControler&) { EXPECT_EQ(game->ultyChargeCount, 1); }},
        {"a wave, which gives no ultimate charge", [this](SuccubControler& s) { s.Hit(1, DeathType::ulty); },
         "SuccubStateDie", [this](SuccubControler&) { EXPECT_EQ(game->ultyChargeCount, 0); }},
        {"a \"Death\" trigger", [this](SuccubControler& s) { s.OnTriggerEnter(*deathTrigger); },
         "SuccubStateDie", [this](SuccubControler&) { EXPECT_EQ(game->score, 10); }},
        {"a \"Death\" trigger while it dies",
         [this](SuccubControler& s) {
             s.Hit(1, DeathType::sword);
             Frames(1);
             game->score = 0;
             s.OnTriggerEnter(*deathTrigger);
         },
         "",
         [this](SuccubControler& s) {
             EXPECT_EQ(game->score, 0);
             EXPECT_FALSE(s.gameObject().activeSelf()) << "back in its pool";
         }},
        {"a paused run, even with a blow taken",
         [this](SuccubControler& s) {
             game->isPause = true;
             s.Hit(1, DeathType::sword);
         },
         "",
         [this](SuccubControler& s) {
             EXPECT_EQ(s.gameObject().position().x, 30.0f);
             EXPECT_EQ(s.GetComponent<SuccubStateIdle>()->waitTime, SuccubStateIdle::kWait);
             game->isPause = false;
             EXPECT_EQ(NextState(s), "SuccubStateDie");
         }},
    };

    BuildSuccubStreet(static_cast<int>(rows.size()));
    engine::GameObject& trigger = engine.scene().CreateObject("DeathTrigger");
    trigger.SetTag("Death");
    deathTrigger = &trigger.AddComponent<engine::BoxCollider>(glm::vec2{1, 1}, glm::vec2{0, 0});
    const glm::vec3 playerStart = playerObject->position();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        game->ultyChargeCount = 0;
        game->score = 0;
        game->isPause = false;
        playerObject->SetPosition(playerStart);
        SuccubControler* s = DrawSuccub(30);
        ASSERT_NE(s, nullptr);
        row.set(*s);
        EXPECT_EQ(NextState(*s), row.next);
        row.then(*s);
        s->gameObject().SetActive(false);
    }
}

// A dead succub lies on the dead units' layer for a second, then waits in the pool it came
// from, back on the enemies' layer.
// Behind the boss portal the street holds for good: a succub in its flight stops where it is
// and neither turns, nor hovers after the player, nor aims at where the player has gone.
TEST_F(SuccubTest, BehindTheBossPortalItHoldsForGood) {
    BuildSuccubStreet(1);
    SuccubControler* s = DrawSuccub(30);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(NextState(*s), "SuccubStateRun");
    Frames(10);
    EventBus::GetPortal(CameraEffect::Borders::Boss);
    playerObject->SetPosition({100, 3, 0}); // gone to the arena
    Frames(1);
    const glm::vec3 at = s->gameObject().position();
    EXPECT_EQ(NextState(*s, 600), "");
    EXPECT_EQ(s->gameObject().position(), at);
}

TEST_F(SuccubTest, ADeadSuccubGoesBackToItsPoolASecondLater) {
    BuildSuccubStreet(1);
    SuccubControler* s = DrawSuccub(30);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Idle("Succubs"), 0);
    s->Hit(1, DeathType::dron);
    Frames(1);
    EXPECT_EQ(StateOf(*s), "SuccubStateDie");
    Frames(55);
    EXPECT_TRUE(s->gameObject().activeSelf());
    EXPECT_EQ(s->gameObject().layer(), GameLayers::Number(GameLayer::DeadUnit));
    Frames(10);
    EXPECT_FALSE(s->gameObject().activeSelf());
    EXPECT_EQ(s->gameObject().layer(), GameLayers::Number(GameLayer::Enemy));
    EXPECT_EQ(Idle("Succubs"), 1);
}

// What a succub does, frame by frame, from its draw: its state, where it is, where it faces.
struct Sample {
    std::string state;
    int x10, y10, yaw;
    bool operator==(const Sample&) const = default;
};

// A succub killed, pooled and drawn again, over many cycles and by every kind of blow at
// every point of its round, behaves exactly like the fresh one: the same hit points, state,
// layer, height and facing when drawn, and the same flight afterwards.
TEST_F(SuccubTest, ADrawnAgainSuccubBehavesLikeAFreshOne) {
    BuildSuccubStreet(1);
    const auto follow = [&](SuccubControler& s) {
        std::vector<Sample> samples;
        for (int i = 0; i < 560; ++i) {
            const glm::vec3 p = s.gameObject().position();
            samples.push_back({StateOf(s), static_cast<int>(std::lround(p.x * 10)),
                               static_cast<int>(std::lround(p.y * 10)),
                               static_cast<int>(s.gameObject().eulerAngles().y)});
            Frames(1);
        }
        return samples;
    };
    SuccubControler* first = DrawSuccub(30);
    ASSERT_NE(first, nullptr);
    const float hp = first->hp;
    const std::vector<Sample> fresh = follow(*first);
    ASSERT_EQ(fresh.front().state, "SuccubStateIdle");
    ASSERT_NE(std::find_if(fresh.begin(), fresh.end(),
                           [](const Sample& x) { return x.state == "SuccubStateAttack"; }),
              fresh.end())
        << "the fresh round reaches an attack";

    const DeathType blows[] = {DeathType::sword, DeathType::dron, DeathType::ulty, DeathType::Laser};
    for (int cycle = 0; cycle < 12; ++cycle) {
        SCOPED_TRACE(cycle);
        // Killed at a different point of its round each time: idle, flight, turn, attack.
        first->gameObject().SetActive(false);
        PoolManager::PutBack(SuccubPool(), first->gameObject());
        SuccubControler* s = DrawSuccub(30);
        ASSERT_EQ(s, first) << "the pool holds the one succub";
        Frames(37 * cycle % 520);
        s->Hit(1, blows[cycle % 4]);
        for (int i = 0; i < 120 && s->gameObject().activeSelf(); ++i)
            Frames(1);
        ASSERT_FALSE(s->gameObject().activeSelf());

        SuccubControler* again = DrawSuccub(30);
        ASSERT_EQ(again, s);
        EXPECT_EQ(again->hp, hp);
        EXPECT_FALSE(again->dead);
        EXPECT_EQ(again->gameObject().layer(), GameLayers::Number(GameLayer::Enemy));
        EXPECT_EQ(again->gameObject().eulerAngles().y, 180.0f);
        EXPECT_EQ(again->GetComponent<SuccubStateDie>()->deathTimer, SuccubStateDie::kToPool);
        EXPECT_EQ(follow(*again), fresh);
    }
}

// A take from an emptied "Succubs" pool warns once, naming the pool, and the street's step
// goes on without the succub.
TEST_F(SuccubTest, AnEmptyPoolWarnsOnceAndTheStepGoesOn) {
    BuildSuccubStreet(1);
    ASSERT_NE(DrawSuccub(30), nullptr);
    const auto warnings = [&] {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogCapture::Line& l) {
            return l.level == engine::LogLevel::Warning && l.text.find("\"Succubs\"") != std::string::npos;
        });
    };
    EXPECT_EQ(DrawSuccub(30), nullptr);
    ClearTimers();
    game->arcTimer = 3;
    Step();
    EXPECT_GE(game->succubTimer, 100) << "the succub's slot was used";
    EXPECT_EQ(game->gameTimer, 1) << "the step went on to its end";
    Step();
    EXPECT_EQ(warnings(), 1);
}

// A controller lacking the states the code plays warns once per state and the succub goes
// round all the same: nothing waits for a clip that never plays.
TEST_F(SuccubTest, MissingAnimatorStatesWarnOnceAndNothingHangs) {
    BuildSuccubStreet(1);
    SuccubControler* s = DrawSuccub(30);
    ASSERT_NE(s, nullptr);
    std::vector<engine::AnimationClip> clips = {engine::AnimationClip("Hover", 0.5f, {}, {})};
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.clip = 0;
    s->animator->SetController(std::make_shared<engine::AnimatorController>(
        "OnlyIdle", std::vector<engine::AnimatorState>{idle}, std::move(clips), 0));
    std::vector<std::string> seen;
    for (int i = 0; i < 1200; ++i) {
        Frames(1);
        if (seen.empty() || seen.back() != StateOf(*s)) seen.push_back(StateOf(*s));
    }
    const std::vector<std::string> round = {"SuccubStateIdle", "SuccubStateRun", "SuccubStateRevers",
                                            "SuccubStateIdle"};
    ASSERT_GE(seen.size(), 6u);
    EXPECT_TRUE(std::equal(round.begin(), round.end(), seen.begin()));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "SuccubStateAttack"), seen.end());
    const auto missing =
        std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogCapture::Line& l) {
            return l.level == engine::LogLevel::Warning && l.text.find("OnlyIdle") != std::string::npos;
        });
    EXPECT_EQ(missing, 3) << "Run, Revers and Attack, once each";
}

// The shipped controller has every state the code plays; the turn and the attack are the only
// clips named with "Revers" and "Attack", play once and hand over by themselves to a clip
// without those words, which the states wait for; every frame is a 300 x 300 picture about
// its middle.
TEST_F(SuccubTest, TheShippedControllerHasWhatTheStatesWaitFor) {
    auto controller = engine::AnimatorController::Load(engine, "Animators/Succub");
    ASSERT_TRUE(controller);
    ASSERT_FALSE(controller->empty());
    EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, "Idle");
    const auto clipName = [&](int state) -> std::string {
        const engine::AnimationClip* clip = controller->ClipOf(state);
        return clip ? clip->name() : "";
    };
    const auto has = [](const std::string& name, const char* word) {
        return name.find(word) != std::string::npos;
    };
    struct Row {
        const char* state;
        const char* word; // the word its clip's name holds, or null for neither word
        bool handsOver;
    };
    const Row rows[] = {{"Idle", nullptr, false},
                        {"Run", nullptr, false},
                        {"Revers", "Revers", true},
                        {"Attack", "Attack", true},
                        {"Die", nullptr, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const int index = controller->FindState(row.state);
        ASSERT_GE(index, 0);
        const engine::AnimatorState& state = controller->states()[static_cast<size_t>(index)];
        const std::string clip = clipName(index);
        ASSERT_FALSE(clip.empty());
        if (row.word) {
            EXPECT_TRUE(has(clip, row.word)) << clip;
            EXPECT_FALSE(state.loop);
            ASSERT_GE(state.nextIndex, 0);
            const std::string next = clipName(state.nextIndex);
            EXPECT_FALSE(has(next, "Revers") || has(next, "Attack")) << next;
        } else {
            EXPECT_FALSE(has(clip, "Revers") || has(clip, "Attack")) << clip;
        }
    }
    for (const engine::AnimationClip& clip : controller->clips()) {
        for (const engine::AnimationTrack& track : clip.tracks()) {
            if (track.property != "sprite") continue;
            for (const std::string& frame : track.texts) {
                SCOPED_TRACE(frame);
                auto sprite = engine::Sprite::Load(engine, frame);
                ASSERT_TRUE(sprite);
                EXPECT_EQ(sprite->image()->size(), glm::ivec2(300, 300));
                EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));
            }
        }
    }
}

} // namespace
