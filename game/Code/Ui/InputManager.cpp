// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/InputManager.h"

#include "Code/Ui/DesktopControls.h"
#include "Code/World/Data.h"
#include "engine/core/Engine.h"
#include "engine/platform/InputSystem.h"

#include <array>

namespace {

// Keeps the virtual keys as static records that Press and Release write and the GetUiKey methods
// read, while GetActionDown asks the real keyboard and pads instead. ClearFrameFlags has to run
// after the frame's last reader, or a press is lost. This list serves the two bulk clears, so a
// new key must be added both here and in Record.
std::array<InputManager::BoolSteck*, 9> AllKeys() {
    return {&InputManager::jump,      &InputManager::leftArrow, &InputManager::rightArrow,
            &InputManager::downArrow, &InputManager::sword,     &InputManager::ulty,
            &InputManager::dron,      &InputManager::pause,     &InputManager::sqaut};
}

} // namespace

InputManager::BoolSteck* InputManager::Record(UiKey key) {
    switch (key) {
    case UiKey::Jump:
        return &jump;
    case UiKey::LeftArrow:
        return &leftArrow;
    case UiKey::RightArrow:
        return &rightArrow;
    case UiKey::DownArrow:
        return &downArrow;
    case UiKey::Sword:
        return &sword;
    case UiKey::Ulty:
        return &ulty;
    case UiKey::Dron:
        return &dron;
    case UiKey::Pause:
        return &pause;
    case UiKey::Squat:
        return &sqaut;
    }
    // Reached by a number cast to UiKey that matches no key; the readers take the null as not
    // pressed.
    return nullptr;
}

bool InputManager::GetUiKey(UiKey key) {
    const BoolSteck* r = Record(key);
    return r && r->isDo;
}

bool InputManager::GetUiKeyDown(UiKey key) {
    const BoolSteck* r = Record(key);
    return r && r->isDown;
}

bool InputManager::GetUiKeyUp(UiKey key) {
    const BoolSteck* r = Record(key);
    return r && r->isUp;
}

void InputManager::Press(BoolSteck& key) {
    key.isDo = true;
    key.isDown = true;
}

// isDown is left alone, so a press and release within one frame still shows both flags, with isDo
// already false.
void InputManager::Release(BoolSteck& key) {
    key.isDo = false;
    key.isUp = true;
}

// isDo stays, so a key held over several frames remains held.
void InputManager::ClearFrameFlags() {
    for (BoolSteck* k : AllKeys()) {
        k->isDown = false;
        k->isUp = false;
    }
}

// Drops isDo as well, without raising isUp: a reader sees the key no longer held but no release.
void InputManager::ResetAll() {
    for (BoolSteck* k : AllKeys())
        *k = BoolSteck{};
}

bool InputManager::GetActionDown(PlayAction action) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return false;
    const engine::InputSystem* input = engine->GetSystem<engine::InputSystem>();
    // Tested before both loops, so taken keys silence the pads as well as the keyboard.
    if (!input || DesktopControls::KeysTaken(*engine)) return false;
    const ControlBindings::Keys& keys = Data::controls.keys(action);
    for (uint8_t i = 0; i < keys.count; ++i)
        if (input->keyboard().WasPressed(keys.codes[i])) return true;
    // Only the pads depend on desktop input here; the keyboard has been answered by now. Any
    // connected pad may give the press.
    if (!input->desktopInput()) return false;
    const ControlBindings::Buttons& buttons = Data::controls.buttons(action);
    for (const engine::Gamepad& pad : input->gamepads()) {
        for (uint8_t i = 0; i < buttons.count; ++i)
            if (pad.WasPressed(buttons.codes[i])) return true;
    }
    return false;
}
