#pragma once
// The real player on a small street, with the run's enemies and their shots in their pools:
// enemies are drawn from "Mobs" and placed as the generator would, then watched state by state.
#include "game/Player/PlayerFixture.h"

#include "Code/Units/Cyborg/CyborgControler.h"

#include <cctype>
#include <string>
#include <utility>

#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Scene/Enemies/EnemyPieces.h"
#include "Scene/Enemies/EnemyTuning.h"
#include "Scene/SceneKit.h"
#include "engine/anim/AnimationSystem.h"
#include "Scene/Street/StreetTuning.h"

namespace enemytest {

// A situation's words as a test's name.
inline std::string TestName(const char* words) {
    std::string name;
    bool upper = true;
    for (const char* p = words; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        upper = false;
    }
    return name;
}

class EnemyFixture : public playertest::PlayerFixture {
protected:
    // Their animations call for their shots and cues: the animators run.
    EnemyFixture() { engine.AddSystem<engine::AnimationSystem>(); }

    // A street of floor tiles (gaps where asked, an obstacle at `obstacleAt` when given) whose
    // "Mobs" pool holds the three minotaurs and the cyborg.
    void BuildEnemyStreet(std::vector<float> gaps = {}, float obstacleAt = kNone) {
        BuildPlayerStreet(std::move(gaps), [this, obstacleAt](engine::Scene& s) {
            engine::GameObject& templates = s.CreateObject("Enemy Templates");
            const auto make = [&](const char* name, engine::Factory factory) {
                return engine::Handle<engine::GameObject>(s.CreateTemplate(name, std::move(factory), &templates));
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
        }, 60);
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
    int Idle(const char* pool) { return static_cast<int>(pools->Find(pool)->pool.size()); }
    void PlayerAt(float x) {
        playerObject->SetPosition({x, StreetTuning::kGroundY + 0.05f, 0});
        player->hp = player->maxHp = 1e6f; // it watches; the enemies' blows must not end the test
    }

    static constexpr float kNone = -1000;
    std::vector<engine::Handle<engine::GameObject>> kinds;
};

} // namespace enemytest
