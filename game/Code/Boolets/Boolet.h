// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractProjectile.h"

// The drone's shot.
class Boolet final : public AbstractProjectile {
protected:
    // Only fills in fields inherited from AbstractProjectile; this class adds no behaviour of its
    // own.
    void OnCreate() override {
        isPlayerBoolet = true;
        isCanFlyOnPause = false;
        lifeTime = 5;
    }
};
