// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractItem.h"

class Collectables_sounds;

// A scroll: one coin and 100 points (it takes the coins' place from the fourth arch on).
class Scroll final : public AbstractItem {
public:
    engine::Handle<Collectables_sounds> coinsound;
    void Collect(int value) override;

protected:
    void OnFirstFrame() override;
};
