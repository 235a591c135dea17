// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arena's solid furniture, the real player and the real Necromant, with the services they
// need; the Necromant summons a small stand-in of the summoned skeleton, or the real one with
// the arena's waypoints.
#include "Scene/GameLayers.h"
#include "game/World/StreetFixture.h"

#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Interfaces/Summoned.h"
#include "Scene/Arena/ArenaGeometry.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/ArenaWaypoints.h"
#include "Scene/Arena/NecroSkeletonPrefab.h"
#include "Scene/Arena/NecromantPrefab.h"
#include "Scene/Player/PlayerPrefab.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <map>
#include <string>
#include <vector>

namespace necromanttest {

// Stands in for the summoned skeleton: it runs the way it was made facing, is lost for good
// below the arena, and goes after a short life as a beaten one would.
class StandInSkeleton final : public engine::Component, public Interfaces::Summoned {
public:
    static constexpr float kLife = 4.0f;
    bool clockwise = false;
    float lived = 0;
    // Set by a test once it has counted this one.
    bool counted = false;
    void SetClockwise(bool value) override { clockwise = value; }
    // Its summoner fell: it goes at once.
    bool SummonerFalls() override {
        scene().Destroy(gameObject());
        return true;
    }

protected:
    void OnFrame() override {
        engine::GameObject& o = gameObject();
        o.Translate(o.right() * (6.0f * time().deltaTime()));
        lived += time().deltaTime();
        if (o.position().y < ArenaTuning::kLostBelowY || lived > kLife) scene().Destroy(o);
    }
};

struct Options {
    bool summonTemplate = true;
    bool skullPool = true;
    bool boneProtection = true;
    // The game's own summoned skeleton, steered round by the arena's waypoints.
    bool realSummons = false;
};

class NecromantFixture : public streettest::StreetFixture {
public:
    NecromantFixture() {
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.AddSystem<engine::AnimationSystem>();
    }

    void BuildArena(Options options = {}) {
        BuildStreet(0, {}, [this, options](engine::Scene& s, Game& g) {
            arena = ArenaGeometry::Build(s);
            playerObject = PlayerPrefab::Build(s).player;
            playerObject->SetPosition({ArenaTuning::kPlayerArrives.x, ArenaTuning::kPlayerArrives.y, 0});
            g.advertising = &s.CreateObject("AdvertisingWindow");
            g.advertising->SetActive(false);
            g.deadMenu = &s.CreateObject("DeadMenu");
            g.deadMenu->SetActive(false);
            endPortal = &s.CreateObject("BossPortalEndIn");
            endPortal->SetActive(false);
            g.BossPortalEndIn = endPortal;
            if (PoolManager::PoolItem* skulls = pools->Find("FlyingSkulls")) {
                skulls->items.clear();
                if (options.skullPool)
                    skulls->items.emplace_back(
                        s.CreateTemplate("FlyingSkull", NecromantPrefab::FlyingSkullTemplate()));
                g.poolCount[static_cast<size_t>(skulls->index)] =
                    options.skullPool ? NecromantPrefab::kSkullPoolSize : 0;
                if (!options.skullPool) skulls->name = "NoSkulls";
            }
            engine::Handle<engine::GameObject> summon;
            if (options.summonTemplate && options.realSummons) {
                summon = &NecroSkeletonPrefab::Template(s);
                ArenaWaypoints::Build(s);
            } else if (options.summonTemplate) {
                summon = &s.CreateTemplate("StandInSkeleton", [](engine::GameObject& root) {
                    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
                    root.AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.6f}, glm::vec2{0, 0.8f});
                    root.AddComponent<StandInSkeleton>();
                });
            }
            const NecromantPrefab::Built built = NecromantPrefab::Build(s, summon);
            necromantObject = built.necromant.Get();
            bones = built.boneProtection.Get();
            if (!options.boneProtection) {
                necromantObject->GetComponent<NecromantControler>()->boneProtection = {};
            }
        });
        necromant = necromantObject->GetComponent<NecromantControler>();
        player = playerObject->GetComponent<PlayerControler>();
        // A player who only dodges: blows do not end the watch.
        player->hp = player->maxHp = 1e6f;
        game->isPause = false;
        Frames(30); // settle on the floor
    }

    std::string State() const { return necromant->state ? necromant->state->TypeName() : ""; }
    // Steps until the state changes; the new state, or "" when it held for `most` frames.
    std::string NextState(int most = 1200) {
        const StateMachine* before = necromant->state.Get();
        for (int i = 0; i < most; ++i) {
            Frames(1);
            if (necromant->state.Get() != before) return State();
        }
        return "";
    }
    // Stands the Necromant at `x` on the floor (or `y`), facing left or right.
    void Place(float x, bool left, float y = ArenaTuning::kFloorY) {
        necromantObject->SetPosition({x, y, 0});
        necromantObject->SetEulerAngles({0, left ? 180.0f : 0.0f, 0});
        if (auto* b = necromant->body.Get()) b->SetVelocity({0, 0});
    }
    void PlacePlayer(float x, float y = ArenaTuning::kFloorY + 0.1f) {
        playerObject->SetPosition({x, y, 0});
        if (auto* b = player->body.Get()) b->SetVelocity({0, 0});
    }
    std::vector<StandInSkeleton*> Summons() {
        std::vector<StandInSkeleton*> all;
        engine.scene().FindAllOfType(all);
        return all;
    }

    ArenaGeometry::Built arena;
    engine::GameObject* playerObject = nullptr;
    engine::GameObject* necromantObject = nullptr;
    engine::GameObject* bones = nullptr;
    engine::GameObject* endPortal = nullptr;
    PlayerControler* player = nullptr;
    NecromantControler* necromant = nullptr;
};

} // namespace necromanttest
