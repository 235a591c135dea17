// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The player's jump, drone and ultimate presses. A press the current state cannot take (a jump
// during the sword's swing, an ultimate in the air) waits here a short while and is taken by the
// first state that can, so a press a moment early is not lost. One press of each kind waits at
// most: pressing again only makes it new. The virtual keys know nothing of this: the menus, the
// pause key and the dialogs see each press for its own frame only.
class PlayerPresses final {
public:
    enum class Kind : uint8_t { Jump, Dron, Ulty };
    // How long a press waits for a state that can take it.
    static constexpr float kKeepSeconds = 0.2f;

    // A press that came this frame.
    void Press(Kind kind);
    // Whether a press of this kind waits, of this frame or kept.
    bool Waiting(Kind kind) const { return slot(kind).waiting; }
    // Spends the waiting press: true when there was one.
    bool Take(Kind kind);
    // After the frame's update: what is still waiting has waited `seconds` longer, and a press
    // older than kKeepSeconds goes unused.
    void Age(float seconds);
    // Nothing waits (the run is paused: a press made then, or before, is not kept for after).
    void Forget();
    // Seconds the waiting press of this kind has waited (0 in its own frame).
    float waited(Kind kind) const { return slot(kind).waited; }

private:
    struct Slot {
        bool waiting = false;
        float waited = 0;
    };
    Slot& slot(Kind kind) { return _slots[static_cast<std::size_t>(kind)]; }
    const Slot& slot(Kind kind) const { return _slots[static_cast<std::size_t>(kind)]; }
    std::array<Slot, 3> _slots{};
};
