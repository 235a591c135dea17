// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

// Tracks whether a control is interactable, pressed or shown as focused, and displays that as a
// tint on its target graphic. Changes of state end in UpdateTint, which ranks disabled over
// pressed, pressed over focused.
void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::OnDisable() {
    _pressCount = 0;
    UpdateTint();
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // The pointer-up that may still follow finds a count of 0 and is ignored.
    if (!interactable) _pressCount = 0;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    // A count, not a flag: with two presses held, releasing one keeps the pressed tint.
    ++_pressCount;
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    if (_pressCount == 0) return;
    --_pressCount;
    UpdateTint();
}

bool Selectable::OnNavigationStep(int) {
    return false;
}

void Selectable::SetFocusShown(bool shown) {
    if (_focusShown == shown) return;
    _focusShown = shown;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!_interactable) {
        g->stateTint = disabledTint;
    } else if (_pressCount > 0) {
        g->stateTint = pressedTint;
    } else {
        g->stateTint = _focusShown ? focusTint : normalTint;
    }
}

} // namespace engine::ui
