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
// went-up flags are cleared.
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
    void Bind(size_t index, engine::Handle<GuiPointerListener>& listener, InputManager::BoolSteck& key);
    void OnInput(const engine::InputEvent& event);
    void OnEndOfFrame();
    void Unsubscribe();
    // Pauses the run as the pause key does, unless it is paused already.
    void PauseLikeTheKey();

    std::array<Binding, 9> _bindings;
    engine::InputSystem* _input = nullptr;
};
