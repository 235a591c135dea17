// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractProjectile.h"

// The ultimate's wave: it passes through enemies, hurting each on every frame it overlaps them, and flies on
// while the run is paused.
class Wave final : public AbstractProjectile {
protected:
    void OnCreate() override {
        isPlayerBoolet = true;
        isCanFlyOnPause = true;
        lifeTime = 8;
    }
};
