#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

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
    if (!interactable) _pressCount = 0;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    ++_pressCount;
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    if (_pressCount == 0) return;
    --_pressCount;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->stateTint = !_interactable ? disabledTint : (_pressCount > 0 ? pressedTint : normalTint);
}

} // namespace engine::ui
