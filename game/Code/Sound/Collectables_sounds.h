// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The pick-ups' cues.
class Collectables_sounds final : public CueComponent {
public:
    // Also called by name through DescribeMessages, so a renamed or added method needs its table
    // entry changed too.
    void Collectables_coin();
    void Collectables_box();
    void Collectables_shield();
    void Collectables_scroll();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
