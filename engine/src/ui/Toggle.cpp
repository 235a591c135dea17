// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

// Keeps an on/off state and shows or hides a mark graphic to match. Clicks and navigation presses
// share one path that flips the state, and both setters go through Set, which updates the mark
// before listeners hear of the change.
void Toggle::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the present value raises nothing, so a listener that sets it again does not loop.
    if (on == _isOn) return;
    _isOn = on;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::BindMessage(GameObject& target, std::string message) {
    onValueChanged.Add([target = Handle<GameObject>(target), message = std::move(message)](bool on) {
        if (GameObject* t = target.Get()) t->SendMessage(message, MessageArg(on ? 1 : 0));
    });
}

void Toggle::UpdateVisuals() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    OnNavigationPress();
}

void Toggle::OnNavigationPress() {
    if (!interactable() || !isActiveAndEnabled()) return;
    onClick.Raise();
    SetIsOn(!_isOn);
}

} // namespace engine::ui
