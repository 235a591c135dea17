#include "Scene/GameLayers.h"

#include "engine/core/LayerTable.h"
#include "engine/physics/LayerCollisionMatrix.h"

void GameLayers::Apply(engine::LayerTable& table) {
    table.SetName(0, "Default");
    table.SetName(5, "UI");
    table.SetName(6, "Ground");
    table.SetName(7, "Enemy");
    table.SetName(8, "Cyborg");
    table.SetName(9, "Player");
    table.SetName(10, "Boolet");
    table.SetName(11, "Platform");
    table.SetName(12, "Scenery");
    table.SetName(13, "Roof1");
    table.SetName(14, "Roof2");
    table.SetName(15, "Items");
    table.SetName(16, "DeadUnit");
    table.SetName(17, "Portal");
    table.SetName(18, "Console");
    table.SetName(19, "Zone");
}

void GameLayers::ApplyCollisions(engine::LayerCollisionMatrix& matrix) {
    constexpr int ui = 5, ground = 6, enemy = 7, cyborg = 8, player = 9, boolet = 10, platform = 11, scenery = 12,
                  roof1 = 13, roof2 = 14, items = 15, deadUnit = 16, portal = 17, console = 18, zone = 19;
    matrix.Reset();
    // Found by queries only: projectiles, pick-ups, portals, consoles and the interface make no contacts.
    for (int layer : {ui, boolet, items, portal, console}) matrix.IgnoreAll(layer);
    // Zones only report the player.
    matrix.IgnoreAll(zone);
    matrix.Ignore(zone, player, false);
    // A dying unit falls onto whatever it stood on and is touched by nothing else.
    matrix.IgnoreAll(deadUnit);
    for (int solid : {ground, platform, scenery, roof1, roof2}) matrix.Ignore(deadUnit, solid, false);
    // Units pass through one another; blows are dealt by queries, not by shoving.
    for (int a : {enemy, cyborg}) {
        for (int b : {enemy, cyborg, player}) matrix.Ignore(a, b);
    }
    // The arena's shifting platforms are the player's alone: enemies pass through them.
    matrix.Ignore(enemy, platform);
}
