// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/Selectable.h"

// Lets the keyboard's and the pad's focus press a button that speaks through a pointer
// listener on its object (the tutorial's, the leaderboard's): pressed with Return or A, it
// clicks the listener as a tap in the middle of the button would.
class ListenerKey final : public engine::ui::Selectable {
public:
    // The pointer identifier of its presses: below the mouse (-1) and every finger.
    static constexpr int kKeyboardPointer = -2;

    void OnNavigationPress() override;
};
