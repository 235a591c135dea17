// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Data/ProjectileData.h"

#include <string>

namespace {

// Builds the two projectile lists from values fixed in code. Each Row of the table is copied into
// a Projectile, which gains an Id from its place and a sprite loaded by number, while the single
// planet projectile is filled in by hand. The table's rows are written in this struct's field
// order, so a field added or moved here must be matched in each row.
struct Row {
    const char* name;
    float power;
    int spriteType;
    float shieldDamageMod;
    float armorDamageMod;
    float speed;
};

// Within a family, mark k has power k; fire, elektra, plasma and rocket scale
// both modifiers of mark 1 by k, lasers carry k on both.
constexpr Row kProjectiles[] = {
    {"Rocket M1", 1, 1, 3, 1, 2000},      {"Laser M1", 1, 2, 1, 1, 2500},
    {"Plasma M1", 1, 3, 0.5f, 4, 2000},   {"Fire M1", 1, 4, 1, 3, 2000},
    {"Elektra M1", 1, 5, 4, 0.5f, 2000},  {"Elektra M2", 2, 5, 8, 1, 2000},
    {"MinigLaser", 3, 6, 2, 3, 2500},     {"Cloud", 3, 7, 2, 3, 5000},
    {"Laser M3", 3, 8, 3, 3, 2500},       {"Shrapnel", 3, 8, 1, 5, 2500},
    {"Fire M2", 2, 4, 2, 6, 2000},        {"Fire M3", 3, 4, 3, 9, 2000},
    {"Fire M4", 4, 4, 4, 12, 2000},       {"Fire M5", 5, 4, 5, 15, 2000},
    {"Elektra M3", 3, 5, 12, 1.5f, 2000}, {"Elektra M4", 4, 5, 16, 2, 2000},
    {"Elektra M5", 5, 5, 20, 2.5f, 2000}, {"Plasma M2", 2, 3, 1, 8, 2000},
    {"Plasma M3", 3, 3, 1.5f, 12, 2000},  {"Plasma M4", 4, 3, 2, 16, 2000},
    {"Plasma M5", 5, 3, 2.5f, 20, 2000},  {"Rocket M2", 2, 1, 6, 2, 2000},
    {"Rocket M3", 3, 1, 9, 3, 2000},      {"Rocket M4", 4, 1, 12, 4, 2000},
    {"Rocket M5", 5, 1, 15, 5, 2000},     {"Laser M2", 2, 2, 2, 2, 2500},
    {"Laser M4", 4, 2, 4, 4, 2500},       {"Laser M5", 5, 2, 5, 5, 2500},
};

} // namespace

void ProjectileData::ProjectileList::Initialize() {
    std::vector<Projectile> projectiles;
    projectiles.reserve(std::size(kProjectiles));
    for (const Row& row : kProjectiles) {
        Projectile p;
        // The Id is the list's size before the row is added, so it equals the row's index: "Rocket
        // M1" gets 0 and "Laser M1" gets 1. Inserting or reordering rows renumbers those after
        // them.
        p.Id = static_cast<int>(projectiles.size());
        p.Name = row.name;
        p.Power = row.power;
        p.Type = engine::Sprite::Load("Sprites/Enemies/Projectiles/Projectiles Type " +
                                      std::to_string(row.spriteType));
        p.ShieldDamageMod = row.shieldDamageMod;
        p.ArmorDamageMod = row.armorDamageMod;
        p.Speed = row.speed;
        projectiles.push_back(std::move(p));
    }
    std::vector<PlanetProjectile> planet;
    PlanetProjectile ice;
    ice.Id = 0;
    ice.Name = "Ice Block";
    ice.Power = 1;
    ice.ShieldDamageMod = 1;
    ice.ArmorDamageMod = 3;
    ice.Speed = 2000;
    planet.push_back(std::move(ice));
    // Both lists are complete before the public ones are replaced, so a failure while building
    // leaves the old ones whole. Pointers into the old lists do not survive this.
    Projectiles = std::move(projectiles);
    PlanetProjectiles = std::move(planet);
}
