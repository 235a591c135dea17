// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// A skull decoration's breath, called by its animation.
class Skull_breath final : public CueComponent {
public:
    void Skullbreath();
    void DescribeMessages(engine::MessageTable& table) override;

private:
};
