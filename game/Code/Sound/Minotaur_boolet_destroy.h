// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The minotaur shot's cues: its trail, and the end of every trail when shots burst.
class Minotaur_boolet_destroy final : public CueComponent {
public:
    void Boolet_tail();
    void DescribeMessages(engine::MessageTable& table) override;
    void Boolet_destroy();

protected:
    void OnFirstFrame() override;

private:
    engine::Bus _tails;
};
