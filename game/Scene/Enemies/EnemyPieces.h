// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// The enemies of the run and their shots, as the pools' templates.
class EnemyPieces final {
public:
    EnemyPieces() = delete;

    static engine::Factory Cyborg();
    // One of the three floors: "MinotaurFirstFlor", "MinotaurSecondFlor", "MinotaurThirdFlor".
    static engine::Factory Minotaur(float flor);
    static engine::Factory MinotaurBoolet();
    static engine::Factory CyborgBoolet();
};
