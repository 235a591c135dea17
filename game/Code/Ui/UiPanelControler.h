// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/InputManager.h"
#include "Code/Utilits/PatternService.h"
#include "engine/platform/InputEvent.h"

#include <array>

namespace engine {
class InputSystem;
}

// Connects the nine on-screen buttons of the control panel to the virtual keys
// (and, on the desktop, the keyboard and gamepad buttons that stand for them).
// At the end of every frame, after every reader, the keys' went-down and
// went-up flags are cleared. A key held by several hands at once (two fingers,
// a finger and a key, C and Left Ctrl, two pads) is let go when the last of
// them lets go; each new hand on it is a press.
class UiPanelControler final : public SceneService<UiPanelControler> {
public:
    engine::Handle<GuiPointerListener> jump;
    engine::Handle<GuiPointerListener> sqaut;
    engine::Handle<GuiPointerListener> leftArrow;
    engine::Handle<GuiPointerListener> rightArrow;
    engine::Handle<GuiPointerListener> downArrow;
    engine::Handle<GuiPointerListener> sword;
    engine::Handle<GuiPointerListener> dron;
    engine::Handle<GuiPointerListener> ulty;
    engine::Handle<GuiPointerListener> pause;

    ~UiPanelControler() override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    struct Binding {
        engine::Handle<GuiPointerListener> listener;
        int downToken = 0;
        int upToken = 0;
    };
    // Who holds a key: a pointer, a keyboard key or a pad's button, each its own number.
    using Hand = int32_t;
    static Hand PointerHand(int pointerId) { return 0x100 + pointerId; }
    static Hand KeyHand(engine::Scancode key) { return 0x10000 + static_cast<int32_t>(key); }
    static Hand PadHand(int pad, engine::GamepadButton button) {
        return 0x1000000 + pad * 0x100 + static_cast<int32_t>(button);
    }
    struct Holders {
        static constexpr size_t kMost = 16;
        std::array<Hand, kMost> hands{};
        size_t count = 0;
    };
    void Hold(InputManager::UiKey key, Hand hand);
    void LetGo(InputManager::UiKey key, Hand hand);
    void Bind(size_t index, engine::Handle<GuiPointerListener>& listener, InputManager::UiKey key);
    void OnInput(const engine::InputEvent& event);
    void OnEndOfFrame();
    void Unsubscribe();
    // Pauses the run as the pause key does, unless it is paused already.
    void PauseLikeTheKey();

    std::array<Binding, 9> _bindings;
    std::array<Holders, 9> _holders{};
    engine::InputSystem* _input = nullptr;
};
