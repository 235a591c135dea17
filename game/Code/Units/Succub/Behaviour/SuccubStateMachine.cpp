// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/World/Game.h"

#include <cstdio>

// Finds the succub and the game on creation and the player on the first frame, for the concrete
// states to use. Game and player can stay empty, so users test them.
void SuccubStateMachine::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
}

void SuccubStateMachine::OnFirstFrame() {
    _player = scene().FindFirstOfType<PlayerControler>();
}

void SuccubStateMachine::TraceAt(const char* what, float x) {
    if (!GameTrace::enabled()) return;
    char at[24];
    // Text too long for the buffer is cut, not written past its end.
    std::snprintf(at, sizeof at, "%.1f", static_cast<double>(x));
    GameTrace::Line(what, at);
}
