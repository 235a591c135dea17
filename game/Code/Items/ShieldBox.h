// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractItem.h"

class Collectables_sounds;

// A shield box: the player's shield gains a power and is shown.
class ShieldBox final : public AbstractItem {
public:
    engine::Handle<Collectables_sounds> coinsound;
    void Collect(int value) override;

protected:
    void OnFirstFrame() override;
};
