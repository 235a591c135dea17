// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/StreetEyes.h"

#include "Code/World/Fire.h"
#include "Scene/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace {
using L = GameLayer;
// The ground, the roofs and the blocks the runner stands on or runs into.
constexpr uint32_t kFooting = GameLayers::Mask({L::Ground, L::Roof1, L::Roof2});
constexpr uint32_t kBlocks = GameLayers::Mask({L::Ground});
constexpr uint32_t kEnemies = GameLayers::Mask({L::Enemy, L::Cyborg});
constexpr uint32_t kShots = GameLayers::Mask({L::Boolet});
constexpr uint32_t kItems = GameLayers::Mask({L::Items});
// How far ahead the runner looks for each, in units: a jump at the world's speed (against the
// forward wall) clears a pit when it leaves this close to the edge, the middle of its window.
constexpr float kPitAhead = 0.6f;
// Backing off from an enemy stops short of a pit behind.
constexpr float kPitBehind = 0.6f;
constexpr float kBlockAhead = 1.4f;
constexpr float kFireAhead = 1.6f;
constexpr float kShotAhead = 3.0f;
constexpr float kSwordReach = 1.8f;
constexpr float kSeen = 9.0f;
} // namespace

void StreetEyes::Gather(engine::Scene& scene) {
    std::vector<Fire*> found;
    scene.FindAllOfType(found, true);
    _fires.clear();
    _fires.reserve(found.size());
    for (Fire* f : found)
        _fires.emplace_back(f);
}

float StreetEyes::Gap(engine::PhysicsWorld& physics, glm::vec2 feet, float low, float high, uint32_t layers) {
    float nearSide = 0.0f, farSide = kSeen;
    const auto seen = [&](float to) {
        return physics.OverlapArea({feet.x, feet.y + low}, {feet.x + to, feet.y + high}, layers) != nullptr;
    };
    if (!seen(farSide)) return kFar;
    while (farSide - nearSide > 0.1f) {
        const float mid = (nearSide + farSide) / 2;
        (seen(mid) ? farSide : nearSide) = mid;
    }
    return farSide;
}

StreetEyes::Sight StreetEyes::Look(engine::PhysicsWorld& physics, glm::vec2 feet) const {
    Sight s;
    const glm::vec2 ahead{feet.x + kPitAhead, feet.y + 0.3f};
    s.pit = !physics.Raycast(ahead, {0, -1}, 1.5f, kFooting).collider;
    s.pitBehind = !physics.Raycast({feet.x - kPitBehind, feet.y + 0.3f}, {0, -1}, 1.5f, kFooting).collider;
    s.block = physics.OverlapArea({feet.x + 0.35f, feet.y + 0.2f}, {feet.x + kBlockAhead, feet.y + 0.9f},
                                  kBlocks) != nullptr;
    s.shot = physics.OverlapArea({feet.x - 0.2f, feet.y + 0.1f}, {feet.x + kShotAhead, feet.y + 1.6f},
                                 kShots) != nullptr;
    s.enemyInReach = physics.OverlapArea({feet.x - 0.4f, feet.y - 0.2f},
                                         {feet.x + kSwordReach, feet.y + 1.8f}, kEnemies) != nullptr;
    s.enemyAhead = s.enemyInReach ||
                   physics.OverlapArea({feet.x, feet.y - 1.0f}, {feet.x + kSeen, feet.y + 3.0f}, kEnemies);
    if (s.enemyAhead) s.enemyGap = Gap(physics, feet, -0.2f, 1.8f, kEnemies);
    if (s.shot) s.shotGap = Gap(physics, feet, 0.1f, 1.6f, kShots);
    s.coinAbove = physics.OverlapArea({feet.x + 0.5f, feet.y + 1.0f}, {feet.x + 2.5f, feet.y + 3.0f},
                                      kItems) != nullptr;
    for (const engine::Handle<Fire>& h : _fires) {
        const Fire* f = h.Get();
        if (!f || !f->gameObject().activeInHierarchy()) continue;
        const float dx = f->gameObject().position().x - feet.x;
        if (dx > 0.0f && dx < kFireAhead && std::fabs(f->gameObject().position().y - feet.y) < 1.0f) {
            s.fire = true;
            break;
        }
    }
    return s;
}
