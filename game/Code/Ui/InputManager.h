// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/ControlBindings.h"

#include <cstdint>

// The virtual keys the on-screen buttons write and the game reads like a
// keyboard. A key's went-down and went-up flags last exactly the frame in
// which the press or release arrived (they are cleared at the end of the
// frame, after every reader); its held flag lasts from press to release.
class InputManager final {
public:
    enum class UiKey : int32_t {
        Jump = 0,
        LeftArrow = 1,
        RightArrow = 2,
        DownArrow = 3,
        Sword = 4,
        Ulty = 5,
        Dron = 6,
        Pause = 7,
        Squat = 8,
    };

    // The state of one virtual key.
    struct BoolSteck {
        bool isDo = false;
        bool isDown = false;
        bool isUp = false;
    };

    InputManager() = delete;

    static inline BoolSteck jump{false, false, false};
    static inline BoolSteck leftArrow{false, false, false};
    static inline BoolSteck rightArrow{false, false, false};
    static inline BoolSteck downArrow{false, false, false};
    static inline BoolSteck sword{false, false, false};
    static inline BoolSteck ulty{false, false, false};
    static inline BoolSteck dron{false, false, false};
    static inline BoolSteck pause{false, false, false};
    static inline BoolSteck sqaut{false, false, false};

    // A value outside the enumeration yields false.
    static bool GetUiKey(UiKey key);
    static bool GetUiKeyDown(UiKey key);
    static bool GetUiKeyUp(UiKey key);

    // The record of a key; null for a value outside the enumeration.
    static BoolSteck* Record(UiKey key);
    // A press: held, and went down this frame. A release: no longer held, and went up this frame.
    static void Press(BoolSteck& key);
    static void Release(BoolSteck& key);
    // End of the frame: every went-down and went-up flag is cleared.
    static void ClearFrameFlags();
    // Nothing held, nothing pressed (a fresh scene).
    static void ResetAll();

    // A key of the play action pressed during this frame, as the player's states read the jump,
    // the sword and the drone directly (Space, E and Q unless remapped: Data::controls); with
    // desktop input on, the action's pad buttons count too. False while the keys are taken (a
    // text field's typing, a key being chosen on the controls page).
    static bool GetActionDown(PlayAction action);
};
