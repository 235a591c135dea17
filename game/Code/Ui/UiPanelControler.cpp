// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/UiPanelControler.h"

#include "Code/Ui/DesktopControls.h"
#include "Code/World/Game.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

void UiPanelControler::OnCreateService() {
    // Keys held when the scene went are not held in the new one.
    InputManager::ResetAll();
    _input = engine().GetSystem<engine::InputSystem>();
    if (_input) {
        _input->events.Add(this, &UiPanelControler::OnInput);
        _input->endOfFrame.Add(this, &UiPanelControler::OnEndOfFrame);
    } else {
        engine::Log::Warning(
            "UiPanelControler: the engine has no input system; the virtual keys stay as they are");
    }
    // A listener that is not set fails here, as the scene requires all nine.
    using Key = InputManager::UiKey;
    Bind(0, jump, Key::Jump);
    Bind(1, sqaut, Key::Squat);
    Bind(2, leftArrow, Key::LeftArrow);
    Bind(3, rightArrow, Key::RightArrow);
    Bind(4, downArrow, Key::DownArrow);
    Bind(5, sword, Key::Sword);
    Bind(6, dron, Key::Dron);
    Bind(7, ulty, Key::Ulty);
    Bind(8, pause, Key::Pause);
}

void UiPanelControler::Bind(size_t index, engine::Handle<GuiPointerListener>& listener,
                            InputManager::UiKey key) {
    GuiPointerListener& l = *listener;
    Binding& b = _bindings[index];
    b.listener = listener;
    b.downToken = l.OnDown.Add(
        [this, key](const engine::ui::PointerEventData& d) { Hold(key, PointerHand(d.pointerId)); });
    b.upToken = l.OnUp.Add(
        [this, key](const engine::ui::PointerEventData& d) { LetGo(key, PointerHand(d.pointerId)); });
}

void UiPanelControler::Hold(InputManager::UiKey key, Hand hand) {
    InputManager::BoolSteck* record = InputManager::Record(key);
    if (!record) return;
    Holders& h = _holders[static_cast<size_t>(key)];
    for (size_t i = 0; i < h.count; ++i)
        if (h.hands[i] == hand) return; // already down: no new press
    if (h.count < h.hands.size()) h.hands[h.count++] = hand;
    InputManager::Press(*record);
}

void UiPanelControler::LetGo(InputManager::UiKey key, Hand hand) {
    InputManager::BoolSteck* record = InputManager::Record(key);
    if (!record) return;
    Holders& h = _holders[static_cast<size_t>(key)];
    for (size_t i = 0; i < h.count; ++i) {
        if (h.hands[i] != hand) continue;
        h.hands[i] = h.hands[--h.count];
        // Another hand still on it keeps it held.
        if (h.count == 0) InputManager::Release(*record);
        return;
    }
    // A release of a press this scene never had (held before it began, or past the hands
    // counted) lets go only of a key no one holds.
    if (h.count == 0 && record->isDo) InputManager::Release(*record);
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

UiPanelControler::~UiPanelControler() {
    Unsubscribe();
}

// Runs from both OnDestroyService and the destructor. Clearing _input makes the second call do
// nothing.
void UiPanelControler::Unsubscribe() {
    if (!_input) return;
    _input->events.Remove(this, &UiPanelControler::OnInput);
    _input->endOfFrame.Remove(this, &UiPanelControler::OnEndOfFrame);
    _input = nullptr;
}

void UiPanelControler::OnEndOfFrame() {
    InputManager::ClearFrameFlags();
}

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
    // A phone's back (its button or gesture, a browser page's back) in a run with no window
    // open pauses it, as a pad pulled out does; on a screen it goes back one (the navigator's).
    if (e.type == T::KeyDown && e.key == engine::Scancode::AppBack) {
        const engine::ui::UiSystem* ui = engine().GetSystem<engine::ui::UiSystem>();
        if (!e.repeat && (!ui || !ui->currentScope())) PauseLikeTheKey();
        return;
    }
    if (!_input || !_input->desktopInput()) return;
    std::optional<InputManager::UiKey> key;
    bool down = false;
    Hand hand = 0;
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
        down = e.type == T::KeyDown;
        // Typing a name, or choosing a key on the controls page, is not playing; but a key held
        // before the typing began still lets go.
        if (e.repeat || (down && DesktopControls::KeysTaken(engine()))) return;
        key = DesktopControls::VirtualKeyFor(e.key);
        hand = KeyHand(e.key);
        break;
    case T::GamepadButtonDown:
    case T::GamepadButtonUp:
        key = DesktopControls::VirtualKeyFor(e.button);
        down = e.type == T::GamepadButtonDown;
        // A button chosen on the controls page is not pressed in the game too.
        if (down && DesktopControls::KeysTaken(engine())) return;
        hand = PadHand(e.gamepad, e.button);
        break;
    case T::GamepadRemoved:
        engine::Log::InfoF("Gamepad ", e.gamepad, " was unplugged; the run pauses");
        PauseLikeTheKey();
        return;
    default:
        return;
    }
    if (!key) return;
    if (down) {
        Hold(*key, hand);
    } else {
        LetGo(*key, hand);
    }
}
