// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ControlNames.h"

namespace {

using engine::GamepadButton;
using engine::Scancode;

// Turns play actions, keys and pad buttons into the short words the screens show. Key and Button
// pick a label for the codes their switch lists and fall back on the engine's name for the rest;
// Keys and Buttons run a whole binding set through them, with this separator between the parts.
// Nothing is kept between calls. These words are for display alone: the stored names come from
// ControlBindings::Name.
constexpr std::string_view kSeparator = " / ";

} // namespace

// The word is English, and ControlsSettings looks it up in the catalogue, so rewording one here
// also changes what is looked up. The switch has no default, which lets a compiler that warns
// about unhandled enumerators point at a newly added action.
std::string_view ControlNames::Action(PlayAction action) {
    switch (action) {
    case PlayAction::RunLeft:
        return "Run left";
    case PlayAction::RunRight:
        return "Run right";
    case PlayAction::Up:
        return "Up";
    case PlayAction::Down:
        return "Down";
    case PlayAction::Jump:
        return "Jump";
    case PlayAction::Sword:
        return "Sword";
    case PlayAction::Drone:
        return "Drone";
    case PlayAction::Squat:
        return "Squat";
    case PlayAction::Ultimate:
        return "Ultimate";
    case PlayAction::Pause:
        return "Pause";
    }
    // Reached only with a value that is none of the enumerators.
    return "";
}

std::string ControlNames::Key(engine::Scancode key) {
    switch (key) {
    case Scancode::Left:
        return "\u2190";
    case Scancode::Up:
        return "\u2191";
    case Scancode::Right:
        return "\u2192";
    case Scancode::Down:
        return "\u2193";
    case Scancode::Escape:
        return "Esc";
    case Scancode::Backspace:
        return "Bksp";
    // The label does not say that this Enter is the keypad's. Return is not listed, so it goes by
    // the engine's name.
    case Scancode::KeypadEnter:
        return "Enter";
    case Scancode::LeftCtrl:
        return "L Ctrl";
    case Scancode::RightCtrl:
        return "R Ctrl";
    case Scancode::LeftShift:
        return "L Shift";
    case Scancode::RightShift:
        return "R Shift";
    case Scancode::LeftAlt:
        return "L Alt";
    case Scancode::RightAlt:
        return "R Alt";
    case Scancode::Minus:
        return "-";
    case Scancode::Equals:
        return "=";
    case Scancode::LeftBracket:
        return "[";
    case Scancode::RightBracket:
        return "]";
    case Scancode::Backslash:
        return "\\";
    case Scancode::Semicolon:
        return ";";
    case Scancode::Apostrophe:
        return "'";
    case Scancode::Grave:
        return "`";
    case Scancode::Comma:
        return ",";
    case Scancode::Period:
        return ".";
    case Scancode::Slash:
        return "/";
    case Scancode::CapsLock:
        return "Caps";
    case Scancode::PrintScreen:
        return "PrtSc";
    case Scancode::ScrollLock:
        return "ScrLk";
    case Scancode::PageUp:
        return "PgUp";
    case Scancode::PageDown:
        return "PgDn";
    case Scancode::Insert:
        return "Ins";
    case Scancode::Delete:
        return "Del";
    default:
        break;
    }
    // Letters, digits and whatever else has no case above. The result can be empty for a key
    // without a name, which ControlsSettings::Bound checks before it builds a sentence around it.
    return std::string(engine::ScancodeName(key));
}

std::string ControlNames::Button(engine::GamepadButton button) {
    switch (button) {
    case GamepadButton::LeftShoulder:
        return "LB";
    case GamepadButton::RightShoulder:
        return "RB";
    case GamepadButton::LeftStick:
        return "L3";
    case GamepadButton::RightStick:
        return "R3";
    case GamepadButton::DpadUp:
        return "D-pad \u2191";
    case GamepadButton::DpadDown:
        return "D-pad \u2193";
    case GamepadButton::DpadLeft:
        return "D-pad \u2190";
    case GamepadButton::DpadRight:
        return "D-pad \u2192";
    default:
        break;
    }
    return std::string(engine::GamepadButtonName(button));
}

// Only the first `count` codes are read, as the rest of the array is filler. The separator goes
// before each name but the first: A and Left give "A", then " / " and the arrow. An empty set
// gives an empty text.
std::string ControlNames::Keys(const ControlBindings::Keys& keys) {
    std::string text;
    for (uint8_t i = 0; i < keys.count; ++i)
        text += (i ? std::string(kSeparator) : std::string()) + Key(keys.codes[i]);
    return text;
}

std::string ControlNames::Buttons(const ControlBindings::Buttons& buttons) {
    std::string text;
    for (uint8_t i = 0; i < buttons.count; ++i)
        text += (i ? std::string(kSeparator) : std::string()) + Button(buttons.codes[i]);
    return text;
}
