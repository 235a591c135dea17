// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/EnemyDeath.h"

#include "Code/World/Game.h"

// Turns an enemy's death into gains for the run and a word for its story. Reward adds to the
// counters at each call and does not look for repeats, so it must be called once per death.
void EnemyDeath::Reward(Game& game, DeathType kind) {
    if (kind != DeathType::ulty) game.ultyChargeCount += 1;
    game.score += kScore;
}

const char* EnemyDeath::Word(DeathType kind, bool byKillTrigger) {
    // The trigger outranks the kind, which may still be that of an earlier blow.
    if (byKillTrigger) return "pit";
    switch (kind) {
    case DeathType::Laser:
        return "laser";
    case DeathType::fall:
        return "fall";
    case DeathType::succubFire:
        return "fire";
    case DeathType::sword:
        return "sword";
    case DeathType::dron:
        return "drone";
    case DeathType::ulty:
        return "ultimate";
    case DeathType::fireBollet:
        return "shot";
    case DeathType::Null:
        return "pit";
    }
    return "blow";
}
