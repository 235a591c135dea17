// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The pick-ups' templates. Each name holds exactly one of "Coin", "Box", "Shield", "Scroll",
// which is how the street knows which pool a scrolled-off pick-up goes back to.
class ItemPieces final {
public:
    ItemPieces() = delete;
    static engine::Factory CoinPiece();
    static engine::Factory BoxPiece();
    static engine::Factory ScrollPiece();
    static engine::Factory ShieldPiece();
};
