// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/GamepadControls.h"

#include "platform/NameMatch.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Turns gamepad buttons and axes into names and back, with one table for each enum serving both
// directions. An entry's position is its enum value, so moving one changes what both directions
// give. A value outside its table gives an empty name, and an unknown name gives nullopt.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtons{
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
};
// A list shorter than the count still compiles and leaves empty names at the end.
constexpr std::array<std::string_view, kGamepadAxisCount> kAxes{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};

} // namespace

std::string_view GamepadButtonName(GamepadButton button) {
    // A negative value turns into a huge index here, so the one upper bound covers both ends.
    const auto i = static_cast<size_t>(button);
    return i < kButtons.size() ? kButtons[i] : std::string_view{};
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (SameIgnoringCase(kButtons[i], name)) return static_cast<GamepadButton>(i);
    }
    return std::nullopt;
}

std::string_view GamepadAxisName(GamepadAxis axis) {
    const auto i = static_cast<size_t>(axis);
    return i < kAxes.size() ? kAxes[i] : std::string_view{};
}

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
    for (size_t i = 0; i < kAxes.size(); ++i) {
        if (SameIgnoringCase(kAxes[i], name)) return static_cast<GamepadAxis>(i);
    }
    return std::nullopt;
}

} // namespace engine
