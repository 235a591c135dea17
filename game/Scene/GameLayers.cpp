// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/GameLayers.h"

#include "engine/core/LayerTable.h"
#include "engine/physics/LayerCollisionMatrix.h"

void GameLayers::Apply(engine::LayerTable& table) {
    for (const Named& named : kNamed)
        table.SetName(Number(named.layer), named.name);
}

void GameLayers::ApplyCollisions(engine::LayerCollisionMatrix& matrix) {
    using L = GameLayer;
    const auto ignoreAll = [&](L layer) { matrix.IgnoreAll(Number(layer)); };
    const auto ignore = [&](L a, L b, bool ignored) { matrix.Ignore(Number(a), Number(b), ignored); };
    matrix.Reset();
    // Found by queries only: projectiles, pick-ups, portals, consoles and the interface make no contacts.
    for (L layer : {L::UI, L::Boolet, L::Items, L::Portal, L::Console})
        ignoreAll(layer);
    // Zones only report the player.
    ignoreAll(L::Zone);
    ignore(L::Zone, L::Player, false);
    // A dying unit falls onto whatever it stood on and is touched by nothing else.
    ignoreAll(L::DeadUnit);
    for (L solid : {L::Ground, L::Platform, L::Scenery, L::Roof1, L::Roof2})
        ignore(L::DeadUnit, solid, false);
    // Units pass through one another; blows are dealt by queries, not by shoving.
    for (L a : {L::Enemy, L::Cyborg}) {
        for (L b : {L::Enemy, L::Cyborg, L::Player})
            ignore(a, b, true);
    }
    // The arena's shifting platforms are the player's alone: enemies pass through them.
    ignore(L::Enemy, L::Platform, true);
}
