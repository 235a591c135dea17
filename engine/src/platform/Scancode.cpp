// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Scancode.h"

#include "platform/NameMatch.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Translates between key codes and the names they are written as, in both directions. Letters and
// digits are worked out from their distance to the first code of their run, and the other keys go
// through one constant table of pairs that both directions read. A key added to that table can
// therefore be both named and parsed. Nothing here changes at run time, so the order of calls does
// not matter.
struct Named {
    Scancode code;
    std::string_view name;
};

// Letters and digits are worked out; everything else is listed.
constexpr std::array kNamed{
    Named{Scancode::Return, "Return"},
    Named{Scancode::Escape, "Escape"},
    Named{Scancode::Backspace, "Backspace"},
    Named{Scancode::Tab, "Tab"},
    Named{Scancode::Space, "Space"},
    Named{Scancode::Minus, "Minus"},
    Named{Scancode::Equals, "Equals"},
    Named{Scancode::LeftBracket, "LeftBracket"},
    Named{Scancode::RightBracket, "RightBracket"},
    Named{Scancode::Backslash, "Backslash"},
    Named{Scancode::Semicolon, "Semicolon"},
    Named{Scancode::Apostrophe, "Apostrophe"},
    Named{Scancode::Grave, "Grave"},
    Named{Scancode::Comma, "Comma"},
    Named{Scancode::Period, "Period"},
    Named{Scancode::Slash, "Slash"},
    Named{Scancode::CapsLock, "CapsLock"},
    Named{Scancode::F1, "F1"},
    Named{Scancode::F2, "F2"},
    Named{Scancode::F3, "F3"},
    Named{Scancode::F4, "F4"},
    Named{Scancode::F5, "F5"},
    Named{Scancode::F6, "F6"},
    Named{Scancode::F7, "F7"},
    Named{Scancode::F8, "F8"},
    Named{Scancode::F9, "F9"},
    Named{Scancode::F10, "F10"},
    Named{Scancode::F11, "F11"},
    Named{Scancode::F12, "F12"},
    Named{Scancode::PrintScreen, "PrintScreen"},
    Named{Scancode::ScrollLock, "ScrollLock"},
    Named{Scancode::Pause, "Pause"},
    Named{Scancode::Insert, "Insert"},
    Named{Scancode::Home, "Home"},
    Named{Scancode::PageUp, "PageUp"},
    Named{Scancode::Delete, "Delete"},
    Named{Scancode::End, "End"},
    Named{Scancode::PageDown, "PageDown"},
    Named{Scancode::Right, "Right"},
    Named{Scancode::Left, "Left"},
    Named{Scancode::Down, "Down"},
    Named{Scancode::Up, "Up"},
    Named{Scancode::KeypadEnter, "KeypadEnter"},
    Named{Scancode::LeftCtrl, "LeftCtrl"},
    Named{Scancode::LeftShift, "LeftShift"},
    Named{Scancode::LeftAlt, "LeftAlt"},
    Named{Scancode::RightCtrl, "RightCtrl"},
    Named{Scancode::RightShift, "RightShift"},
    Named{Scancode::RightAlt, "RightAlt"},
    Named{Scancode::AppBack, "AppBack"},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The 0 stands last because codes are counted from Num1 up to Num0: a distance of 0 has to land on
// '1' and a distance of 9 on '0'.
constexpr std::string_view kDigits = "1234567890";

} // namespace

// The view points into constant data and stays valid, but a letter or digit is one character
// inside a longer string with no terminator after it, so it must be read by its size. A code found
// in neither run nor in the table gives an empty view.
std::string_view ScancodeName(Scancode code) {
    const int v = static_cast<int>(code);
    if (v >= static_cast<int>(Scancode::A) && v <= static_cast<int>(Scancode::Z)) {
        return kLetters.substr(static_cast<size_t>(v - static_cast<int>(Scancode::A)), 1);
    }
    if (v >= static_cast<int>(Scancode::Num1) && v <= static_cast<int>(Scancode::Num0)) {
        return kDigits.substr(static_cast<size_t>(v - static_cast<int>(Scancode::Num1)), 1);
    }
    for (const Named& n : kNamed) {
        if (n.code == code) return n.name;
    }
    return {};
}

// A single character is tried as a letter, then as a digit. Any other, such as ",", falls through
// to the table, where no name is that short, and gives nullopt: that key is written "Comma".
std::optional<Scancode> ParseScancode(std::string_view name) {
    if (name.size() == 1) {
        // The cast matters where char is signed: toupper is undefined for negative values other
        // than EOF, and a byte above 127 would be one.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (auto i = kLetters.find(c); i != std::string_view::npos) {
            return static_cast<Scancode>(static_cast<int>(Scancode::A) + static_cast<int>(i));
        }
        if (auto i = kDigits.find(c); i != std::string_view::npos) {
            return static_cast<Scancode>(static_cast<int>(Scancode::Num1) + static_cast<int>(i));
        }
    }
    // These two spellings are only read: ScancodeName answers "Return" and "Escape" for the same
    // keys.
    if (SameIgnoringCase(name, "Enter")) return Scancode::Return;
    if (SameIgnoringCase(name, "Esc")) return Scancode::Escape;
    for (const Named& n : kNamed) {
        if (SameIgnoringCase(n.name, name)) return n.code;
    }
    return std::nullopt;
}

} // namespace engine
