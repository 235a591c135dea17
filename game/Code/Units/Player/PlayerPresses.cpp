// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/PlayerPresses.h"

#include "Code/Utilits/GameTrace.h"

namespace {

// Keeps one slot for each kind of press. Press fills it afresh, Take empties it for whoever can
// use the press, and Age, called after the state's update, lets it wait on or drops it, while
// Forget clears every slot during a pause. A waited time of zero marks a press of the current
// frame, so only older ones are traced as kept.
const char* Name(PlayerPresses::Kind kind) {
    switch (kind) {
    case PlayerPresses::Kind::Jump:
        return "jump";
    case PlayerPresses::Kind::Dron:
        return "drone";
    case PlayerPresses::Kind::Ulty:
        return "ultimate";
    }
    return "?";
}

// A frame's time is summed in floats: a press 12 frames of 1/60 s old is within 0.2 s.
constexpr float kSlack = 1e-4f;

} // namespace

void PlayerPresses::Press(Kind kind) {
    Slot& s = slot(kind);
    s.waiting = true;
    s.waited = 0;
}

bool PlayerPresses::Take(Kind kind) {
    Slot& s = slot(kind);
    if (!s.waiting) return false;
    if (s.waited > 0) GameTrace::Line("the kept ", Name(kind), " press is taken after ", s.waited, " s");
    s = Slot{};
    return true;
}

void PlayerPresses::Age(float seconds) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (!s.waiting) continue;
        const auto kind = static_cast<Kind>(i);
        if (s.waited == 0) GameTrace::Line("the ", Name(kind), " press is kept");
        s.waited += seconds;
        // At 60 frames a second a press outlasts twelve calls, about 0.2 s, and the thirteenth, at
        // about 0.217 s, drops it.
        if (s.waited > kKeepSeconds + kSlack) {
            GameTrace::Line("the kept ", Name(kind), " press is dropped unused");
            s = Slot{};
        }
    }
}

void PlayerPresses::Forget() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].waiting && _slots[i].waited > 0)
            GameTrace::Line("the kept ", Name(static_cast<Kind>(i)), " press is dropped: the run is paused");
        _slots[i] = Slot{};
    }
}
