// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A physical key, named by where it sits on a US layout whatever the layout in
// use (so WASD stay WASD on AZERTY). The values are the USB HID usage codes,
// which SDL's scancodes use too, so the SDL back-end converts by value.
enum class Scancode : uint16_t {
    Unknown = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num1 = 30,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Minus = 45,
    Equals = 46,
    LeftBracket = 47,
    RightBracket = 48,
    Backslash = 49,
    Semicolon = 51,
    Apostrophe = 52,
    Grave = 53,
    Comma = 54,
    Period = 55,
    Slash = 56,
    CapsLock = 57,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PrintScreen = 70,
    ScrollLock = 71,
    Pause = 72,
    Insert = 73,
    Home = 74,
    PageUp = 75,
    Delete = 76,
    End = 77,
    PageDown = 78,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
    // The system's back: a phone's back button or gesture, a browser page's back (SDL's AC_BACK).
    AppBack = 270,
};

// Scancodes are below this.
inline constexpr int kScancodeCount = 512;

// The name input scripts and documents use ("Space", "A", "Left", "F11"); empty for an unnamed code.
std::string_view ScancodeName(Scancode code);
// Case-insensitive; also accepts "Enter" for Return and "Esc" for Escape.
std::optional<Scancode> ParseScancode(std::string_view name);

} // namespace engine
