#pragma once
#include <array>

namespace engine {

class InputSystem;

// What the page hands the game beside SDL's events: what is typed into its text input over the
// canvas, which it shows while a field takes typing (on a phone, that input is what opens the
// on-screen keyboard; SDL's browser back-end opens none).
class PageInput {
public:
    explicit PageInput(InputSystem& input);

    // Shows or hides the page's text input, focused, so a phone opens its keyboard.
    void ShowTextEntry(bool shown);
    // Gives the input system what the page gathered since the last frame: typed text, a deleted
    // character, Return, or the end of the edit (the input left, the keyboard closed).
    void Poll();

private:
    InputSystem& _input;
    // One edit at a time, without allocating: what a phone's keyboard sends at once fits.
    std::array<char, 512> _text{};
};

} // namespace engine
