// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// Where the game ends, past the Necromant: a stretch of broken street under a burning sky, in
// the apocalypse look from the start, with ruins behind and skulls on stakes. Its ends hold
// the player in.
class EndArea final {
public:
    static engine::GameObject& Build(engine::Scene& scene);
};
