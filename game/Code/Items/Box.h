// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractItem.h"

class Collectables_sounds;

// A box of drone charges: one charge.
class Box final : public AbstractItem {
public:
    engine::Handle<Collectables_sounds> coinsound;
    void Collect(int value) override;

protected:
    void OnFirstFrame() override;
};
