// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real player on a small street, with the run's enemies and their shots in their pools:
// enemies are drawn from their pools and placed as the generator would, then watched state by
// state. One situation of an enemy (laid at a distance from the player on the street, then put
// to something) is a row of a table, played by `Play`.
#include "game/Player/PlayerFixture.h"
#include "support/CaseName.h"

#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Scene/Enemies/EnemyPieces.h"
#include "Scene/Enemies/EnemyTuning.h"
#include "Scene/Enemies/SuccubPrefab.h"
#include "Scene/SceneKit.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/AnimationSystem.h"

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace enemytest {

class EnemyFixture;

// No obstacle on the street.
constexpr float kNone = -1000;

// An enemy of template `kind` laid at `enemyX` from "Mobs", the player standing at `playerX`,
// on a street of floor but at `gaps` (an obstacle at `obstacleAt` when given): `first` runs
// once it is laid (a wait, a wake-up), the player is put back at its place, then `act` runs;
// over `frames` frames the enemy must enter `state` (or, with `stays`, be in no other).
template <class Unit> struct Situation {
    using Step = std::function<void(EnemyFixture&, Unit&)>;
    const char* what;
    const char* kind;
    float enemyX;
    float playerX;
    Step first;
    Step act;
    int frames;
    const char* state;
    bool stays = false;
    std::vector<float> gaps = {};
    float obstacleAt = kNone;
};

template <class Unit> void PrintTo(const Situation<Unit>& situation, std::ostream* out) {
    *out << situation.what;
}

// A situation's words as its test's name.
struct SituationName {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return testsupport::CaseName(info.param.what);
    }
};

class EnemyFixture : public playertest::PlayerFixture {
protected:
    // Their animations call for their shots and cues: the animators run.
    EnemyFixture() { engine.AddSystem<engine::AnimationSystem>(); }

    // A street of floor tiles (gaps where asked, an obstacle at `obstacleAt` when given) whose
    // "Mobs" pool holds the three minotaurs and the cyborg.
    void BuildEnemyStreet(std::vector<float> gaps = {}, float obstacleAt = kNone) {
        BuildPlayerStreet(
            std::move(gaps),
            [this, obstacleAt](engine::Scene& s) {
                engine::GameObject& templates = s.CreateObject("Enemy Templates");
                const auto make = [&](const char* name, engine::Factory factory) {
                    return engine::Handle<engine::GameObject>(
                        s.CreateTemplate(name, std::move(factory), &templates));
                };
                kinds = {make("MinotaurFirstFlor", EnemyPieces::Minotaur(EnemyTuning::kFirstFlor)),
                         make("MinotaurSecondFlor", EnemyPieces::Minotaur(EnemyTuning::kSecondFlor)),
                         make("MinotaurThirdFlor", EnemyPieces::Minotaur(EnemyTuning::kThirdFlor)),
                         make("Cyborg", EnemyPieces::Cyborg())};
                for (PoolManager::PoolItem& item : pools->poolItems) {
                    if (item.name == "Mobs") {
                        // Filled below, two of each kind, rather than at random from the templates.
                        item.items = {kinds.front()};
                        game->poolCount[static_cast<size_t>(item.index)] = 0;
                    } else if (item.name == "MinotaurBoolets") {
                        item.items = {make("MinotaurBoolet", EnemyPieces::MinotaurBoolet())};
                    } else if (item.name == "CyborgBoolets") {
                        item.items = {make("CyborgBoolet", EnemyPieces::CyborgBoolet())};
                    }
                }
                if (obstacleAt != kNone) {
                    engine::GameObject& block = s.CreateObject("ObstacleStreet");
                    StreetPieces::ObstacleStreet()(block);
                    block.SetLocalPosition({obstacleAt, 0, 0});
                }
            },
            60);
        PoolManager::PoolItem& mobs = *pools->Find("Mobs");
        for (const auto& kind : kinds) {
            for (int i = 0; i < 2; ++i) {
                engine::CopyPlacement placement;
                placement.parent = mobs.matherObject.Get();
                placement.worldPositionStays = false;
                PoolManager::PutBack(mobs, engine.scene().Instantiate(*kind, placement));
            }
        }
        Frames(1);
    }

    // A street of floor tiles but at `gaps`, whose "Succubs" pool holds `succubs` copies of the
    // real succub template.
    void BuildSuccubStreet(int succubs, std::vector<float> gaps) {
        BuildPlayerStreet(
            std::move(gaps),
            [this, succubs](engine::Scene& s) {
                PoolManager::PoolItem& item = SuccubPool();
                item.items.clear();
                item.items.emplace_back(s.CreateTemplate("Succub", SuccubPrefab::Template()));
                game->poolCount[static_cast<size_t>(item.index)] = succubs;
            },
            40);
    }
    PoolManager::PoolItem& SuccubPool() {
        for (PoolManager::PoolItem& item : pools->poolItems) {
            if (item.name == "Succubs") return item;
        }
        throw std::runtime_error("no Succubs pool");
    }

    // One from "Mobs" at x, as a generation step places it (at the street's height, then told).
    template <class T> T* Place(const char* name, float x) {
        PoolManager::PoolItem* mobs = pools->Find("Mobs");
        engine::GameObject* o = PoolManager::TakeNamed(*mobs, name);
        if (!o) return nullptr;
        o->SetParent(mobs->matherObject.Get(), false);
        o->SetLocalPosition({x, 0, 0});
        PoolManager::NotifyTaken(*o, *mobs);
        return o->GetComponent<T>();
    }
    // A succub drawn as the generator draws it: from its pool, at the placing point `x`.
    SuccubControler* DrawSuccub(float x) {
        game->xpos = x - game->worldLong;
        engine::GameObject* o = game->InjectPool(game->succubs);
        return o ? o->GetComponent<SuccubControler>() : nullptr;
    }

    // Plays one situation: the enemy must go where it leads.
    template <class Unit> void Play(const Situation<Unit>& s) {
        BuildEnemyStreet(s.gaps, s.obstacleAt);
        PlayerAt(s.playerX);
        Unit* unit = Place<Unit>(s.kind, s.enemyX);
        ASSERT_TRUE(unit) << s.what;
        if (s.first) s.first(*this, *unit);
        PlayerAt(s.playerX);
        if (s.act) s.act(*this, *unit);
        std::set<std::string> seen;
        for (int i = 0; i < s.frames; ++i) {
            Frames(1);
            seen.insert(StateOf(*unit));
        }
        if (s.stays) {
            EXPECT_EQ(seen, std::set<std::string>{s.state}) << s.what;
        } else {
            EXPECT_TRUE(seen.count(s.state)) << s.what << ": never in " << s.state;
        }
    }

public:
    using PlayerFixture::Frames;
    void Pause() { game->isPause = true; }
    // A kill trigger (as under a pit) around a unit.
    void KillTriggerAt(AbstractUnit& unit) {
        engine::GameObject& t = engine.scene().CreateObject("KillTrigger");
        t.SetTag("Death");
        t.SetPosition(unit.gameObject().position());
        SceneKit::Trigger(t, {3, 4}, {0, 1});
    }
    static std::string StateOf(const AbstractUnit& unit) { return unit.state ? unit.state->TypeName() : ""; }
    // Steps until the unit's state changes; the new state, or "" if it held for `most` frames.
    std::string NextState(const AbstractUnit& unit, int most = 400) {
        const StateMachine* before = unit.state.Get();
        for (int i = 0; i < most; ++i) {
            Frames(1);
            if (unit.state.Get() != before) return StateOf(unit);
        }
        return "";
    }
    int Idle(const char* pool) { return static_cast<int>(pools->Find(pool)->pool.size()); }
    void PlayerAt(float x) {
        playerObject->SetPosition({x, StreetTuning::kGroundY + 0.05f, 0});
        player->hp = player->maxHp = 1e6f; // it watches; the enemies' blows must not end the test
    }

    std::vector<engine::Handle<engine::GameObject>> kinds;
};

// A table of one kind of enemy's situations.
template <class Unit>
class Situations : public EnemyFixture, public testing::WithParamInterface<Situation<Unit>> {};

} // namespace enemytest
