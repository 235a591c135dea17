#include "Scene/GameLayers.h"

#include "engine/core/LayerTable.h"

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
