// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/ControlBindings.h"

#include <string>
#include <string_view>

// What the screens call the actions, keys and pad buttons: short, as a player reads them on a key
// cap or a pad ("Space", "←", "L Ctrl", "RB", "D-pad ↑").
class ControlNames final {
public:
    ControlNames() = delete;

    static std::string_view Action(PlayAction action);
    static std::string Key(engine::Scancode key);
    static std::string Button(engine::GamepadButton button);
    // An action's keys or buttons, one after another ("A / ←").
    static std::string Keys(const ControlBindings::Keys& keys);
    static std::string Buttons(const ControlBindings::Buttons& buttons);
};
