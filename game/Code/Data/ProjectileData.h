// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

// The catalogue of projectile kinds: power, damage against shields and armour,
// speed and sprite. Built by the run service each time the game scene loads;
// nothing in play reads it (flying shots take their values from their templates).
class ProjectileData final {
public:
    ProjectileData() = delete;

    class Projectile {
    public:
        int Id = 0;
        std::string Name;
        float Power = 0;
        // Empty when the sprite's resource is missing; the row is kept.
        std::shared_ptr<const engine::Sprite> Type;
        float ShieldDamageMod = 0;
        float ArmorDamageMod = 0;
        float Speed = 0;
    };

    class PlanetProjectile {
    public:
        int Id = 0;
        std::string Name;
        float Power = 0;
        float ShieldDamageMod = 0;
        float ArmorDamageMod = 0;
        float Speed = 0;
    };

    class ProjectileList {
    public:
        ProjectileList() = delete;

        static inline std::vector<Projectile> Projectiles;
        static inline std::vector<PlanetProjectile> PlanetProjectiles;

        // Makes both lists anew and replaces the previous ones.
        static void Initialize();
    };
};
