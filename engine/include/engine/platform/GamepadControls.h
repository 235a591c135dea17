// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The buttons of a standard gamepad, laid out like SDL's game controller
// (south face button "A", east "B", west "X", north "Y"). The values follow
// SDL's, so the SDL back-end converts by value.
enum class GamepadButton : uint8_t {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kGamepadButtonCount = 15;

// Stick axes in [-1, 1] with y pointing down as the device reports it; triggers in [0, 1].
enum class GamepadAxis : uint8_t { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = 6;

std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);

} // namespace engine
