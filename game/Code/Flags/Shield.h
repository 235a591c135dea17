// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Interfaces/ShieldEnter.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

// A unit's shield: each blow it takes costs one power; once spent (checked by its "Boom"
// animation) it disappears and the shared shield flag drops.
class Shield final : public engine::Component, public Interfaces::ShieldEnter {
public:
    int shieldPower = 0;
    engine::EventInstance shieldDestroy;

    void Contact(int value) override;
    void ShieldCheck();
    void DescribeMessages(engine::MessageTable& table) override;
};
