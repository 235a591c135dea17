/*
 * Feeds the virtual keys of InputManager from two sources: the panel's pointer listeners and, when
 * desktop input is on, the engine's keyboard and gamepad events. Both end in the same Press and
 * Release calls, so readers of a key can't tell which source moved it. OnCreateService resets the
 * keys before it hooks anything up, and OnDestroyService undoes the hooks by the tokens and
 * handles kept since. The end-of-frame handler clears the one-frame flags, so they last until the
 * frame's readers are done.
 */
#include "Code/Ui/UiPanelControler.h"

#include "Code/Ui/DesktopControls.h"
#include "Code/World/Game.h"
#include "engine/platform/InputSystem.h"

void UiPanelControler::OnCreateService() {
    // Keys held when the scene went are not held in the new one.
    InputManager::ResetAll();
    _input = engine().GetSystem<engine::InputSystem>();
    if (_input) {
        _input->events.Add(this, &UiPanelControler::OnInput);
        _input->endOfFrame.Add(this, &UiPanelControler::OnEndOfFrame);
    } else {
        engine::Log::Warning("UiPanelControler: the engine has no input system; the virtual keys stay as they are");
    }
    // A listener that is not set fails here, as the scene requires all nine.
    Bind(0, jump, InputManager::jump);
    Bind(1, sqaut, InputManager::sqaut);
    Bind(2, leftArrow, InputManager::leftArrow);
    Bind(3, rightArrow, InputManager::rightArrow);
    Bind(4, downArrow, InputManager::downArrow);
    Bind(5, sword, InputManager::sword);
    Bind(6, dron, InputManager::dron);
    Bind(7, ulty, InputManager::ulty);
    Bind(8, pause, InputManager::pause);
}

// The handlers hold the key by reference, so it must outlive the listener's events; the keys
// passed here are static members of InputManager. Each index must be used once, as a second Bind
// on it would overwrite the tokens needed to remove the first pair.
void UiPanelControler::Bind(size_t index, engine::Handle<GuiPointerListener>& listener, InputManager::BoolSteck& key) {
    GuiPointerListener& l = *listener;
    Binding& b = _bindings[index];
    b.listener = listener;
    b.downToken = l.OnDown.Add([&key](const engine::ui::PointerEventData&) { InputManager::Press(key); });
    b.upToken = l.OnUp.Add([&key](const engine::ui::PointerEventData&) { InputManager::Release(key); });
}

void UiPanelControler::OnDestroyService() {
    for (Binding& b : _bindings) {
        // A listener may be gone before the panel is; its handle then gives null and there is
        // nothing to remove.
        if (GuiPointerListener* l = b.listener.Get()) {
            l->OnDown.Remove(b.downToken);
            l->OnUp.Remove(b.upToken);
        }
        b = Binding{};
    }
    Unsubscribe();
}

UiPanelControler::~UiPanelControler() { Unsubscribe(); }

// Runs from both OnDestroyService and the destructor. Clearing _input makes the second call do
// nothing.
void UiPanelControler::Unsubscribe() {
    if (!_input) return;
    _input->events.Remove(this, &UiPanelControler::OnInput);
    _input->endOfFrame.Remove(this, &UiPanelControler::OnEndOfFrame);
    _input = nullptr;
}

void UiPanelControler::OnEndOfFrame() { InputManager::ClearFrameFlags(); }

void UiPanelControler::PauseLikeTheKey() {
    const Game* game = nullptr;
    try {
        // A failed lookup counts as no game, and the key is then pressed all the same.
        game = SceneService<Game>::Get(false);
    } catch (const std::exception&) {
        game = nullptr;
    }
    if (game && game->isPause) return;
    // Pressed and released in one call, so the key is not left held after the gamepad has gone.
    InputManager::Press(InputManager::pause);
    InputManager::Release(InputManager::pause);
}

void UiPanelControler::OnInput(const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    if (!_input || !_input->desktopInput()) return;
    std::optional<InputManager::UiKey> key;
    bool down = false;
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
        // Typing a name is not playing.
        if (e.repeat || DesktopControls::TextFieldHasFocus(engine())) return;
        key = DesktopControls::VirtualKeyFor(e.key);
        down = e.type == T::KeyDown;
        break;
    case T::GamepadButtonDown:
    case T::GamepadButtonUp:
        key = DesktopControls::VirtualKeyFor(e.button);
        down = e.type == T::GamepadButtonDown;
        break;
    case T::GamepadRemoved:
        engine::Log::InfoF("Gamepad ", e.gamepad, " was unplugged; the run pauses");
        PauseLikeTheKey();
        return;
    default:
        return;
    }
    // Keys and buttons with no virtual key assigned end here.
    if (!key) return;
    InputManager::BoolSteck* record = InputManager::Record(*key);
    if (down) {
        InputManager::Press(*record);
    } else {
        InputManager::Release(*record);
    }
}
