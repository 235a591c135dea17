// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Sound/CueComponent.h"

// The interface's cue: the click of a control the player works. One event for every button,
// button-drawn pointer listener and check box of the screens, put on each by the screens' kit,
// so no screen plays a sound of its own.
class UI_sounds final : public CueComponent {
public:
    void UI_click();
    void DescribeMessages(engine::MessageTable& table) override;
};
