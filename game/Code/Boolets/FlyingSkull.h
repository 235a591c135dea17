// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractProjectile.h"

// The Necromant's flying skull: a slow shot that lives long and turns towards the player.
class FlyingSkull final : public AbstractProjectile {
public:
    engine::Handle<engine::GameObject> player;

    void onUpdate() override;
    void LookingToTarget();

protected:
    void OnCreate() override;
};
