// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Street/StreetPieces.h"

// The edges of a pit and the gap between them.
engine::Factory StreetPieces::PitLeftTile() {
    return [](engine::GameObject& root) { BuildGround(root, "PitLeft", "Pit left", true); };
}

engine::Factory StreetPieces::PitRightTile() {
    return [](engine::GameObject& root) { BuildGround(root, "PitRight", "Pit right", true); };
}
