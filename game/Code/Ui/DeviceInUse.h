// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <cstddef>
#include <cstdint>

namespace engine {
class InputSystem;
struct InputEvent;
} // namespace engine

// The hand that worked the game last, so that what the game shows can speak of it: a finger,
// the mouse, the keyboard or a gamepad. Presses count (a key, a pad's button, a pointer going
// down, a pad's stick pushed well over); releases, typed text, the built-in player's own keys
// and a script's stick do not. Without desktop input the keys and pads play nothing, so they do
// not count either. Until a press comes, the game is touched with a finger (it is made for it).
class DeviceInUse final : public engine::Component {
public:
    enum class Device : uint8_t { Touch, Mouse, Keys, Pad };
    static constexpr std::size_t kDevices = 4;
    // A pad's stick pushed this far is a hand on the pad; less may be a resting stick's drift.
    static constexpr float kPadPush = 0.5f;

    Device device() const { return _device; }
    // "touch", "mouse", "keyboard", "gamepad".
    static const char* Name(Device device);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const engine::InputEvent& event);
    engine::InputSystem* _input = nullptr;
    Device _device = Device::Touch;
};
