// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

namespace engine {

class InputSystem;

// What the page hands the game beside SDL's events: what is typed into its text input over the
// canvas, which it shows while a field takes typing (on a phone, that input is what opens the
// on-screen keyboard; SDL's browser back-end opens none); the browser's back (gesture or
// button), which the page keeps from leaving it; and a phone turned upright, which covers the
// game with its notice.
class PageInput {
public:
    explicit PageInput(InputSystem& input);

    // Shows or hides the page's text input, focused, so a phone opens its keyboard.
    void ShowTextEntry(bool shown);
    // Gives the input system what the page gathered since the last frame: typed text, a deleted
    // character, Return, the end of the edit (the input left, the keyboard closed), the system's
    // back (Scancode::AppBack). True when the page covered the game since (turned upright).
    bool Poll();

private:
    InputSystem& _input;
    // One edit at a time, without allocating: what a phone's keyboard sends at once fits.
    std::array<char, 512> _text{};
};

} // namespace engine
