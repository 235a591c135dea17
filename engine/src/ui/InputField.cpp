// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/InputField.h"

#include "Utf8.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

// Holds the text a user types and shows it through a text component, with a placeholder while it
// is empty and unfocused. SetText, Insert and DeleteBackward edit it, and Changed refreshes the
// visuals before listeners hear of it. Focus and Unfocus go through the UiSystem when there is
// one, while SetFocused applies the state and raises onEndEdit when the focus is lost.
void InputField::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (focusWhenShown) Focus();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (_focused) Unfocus();
}

void InputField::SetText(std::string_view text) {
    std::string kept;
    Utf8::AppendPrintable(kept, text, static_cast<size_t>(characterLimit > 0 ? characterLimit : 0));
    // Compared after filtering and cutting, so input that comes down to the current text raises no
    // event.
    if (kept == _text) return;
    _text = std::move(kept);
    Changed();
}

void InputField::Focus() {
    if (_focused || !interactable() || !isActiveAndEnabled()) return;
    if (UiSystem* system = engine().GetSystem<UiSystem>()) {
        system->SetFocus(this);
    } else {
        SetFocused(true);
    }
}

void InputField::Unfocus() {
    if (!_focused) return;
    UiSystem* system = engine().GetSystem<UiSystem>();
    // Only the field that holds the system's focus clears it; otherwise this would take the focus
    // from another field.
    if (system && system->focusedField() == this) {
        system->SetFocus(nullptr);
    } else {
        SetFocused(false);
    }
}

void InputField::SetFocused(bool focused) {
    // Ends repeated calls here, so onEndEdit is raised once for each loss of focus.
    if (focused == _focused) return;
    _focused = focused;
    UpdateVisuals();
    if (!focused) onEndEdit.Raise(_text);
}

void InputField::Insert(std::string_view utf8) {
    if (!interactable()) return;
    const size_t limit = static_cast<size_t>(characterLimit > 0 ? characterLimit : 0);
    if (Utf8::AppendPrintable(_text, utf8, limit) > 0) Changed();
}

void InputField::DeleteBackward() {
    if (!interactable() || _text.empty()) return;
    _text.resize(_text.size() - Utf8::LastCharacterLength(_text));
    Changed();
}

void InputField::Submit() {
    if (!_focused) return;
    // Raised while the field is still focused; onEndEdit follows from Unfocus.
    onSubmit.Raise(_text);
    Unfocus();
}

void InputField::Changed() {
    UpdateVisuals();
    onValueChanged.Raise(_text);
}

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.Get()) t->SetText(_text);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

void InputField::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    Focus();
}

void InputField::DrawOverlay(UiDrawContext& context) {
    if (!_focused) return;
    // Blinks twice a second, starting visible when the focus arrives.
    if (std::fmod(context.time, 1.0) >= 0.5) return;
    const Text* t = textComponent.Get();
    const float height =
        t ? static_cast<float>(t->fontSize()) * context.pixelsPerUnit : context.designRect.size.y * 0.6f;
    // Without a text component the caret stands 4 in from the left and centered: a height of 50
    // gives a caret of 30, starting 10 down.
    glm::vec2 at = context.designRect.min + glm::vec2(4, (context.designRect.size.y - height) * 0.5f);
    if (t) {
        const Rect& drawn = t->drawnRect();
        at = {drawn.max().x + 2, drawn.min.y + (drawn.size.y - height) * 0.5f};
    }
    ScreenQuad caret;
    caret.position = glm::floor(at + 0.5f);
    // At 1.5 pixels per unit the caret is 3 wide; at 0.5 the minimum of 2 applies.
    caret.size = {std::max(2.0f, std::round(2 * context.pixelsPerUnit)), std::round(height)};
    caret.color = caretColor;
    caret.sortKey = context.sortKey;
    context.list.Add(caret);
}

} // namespace engine::ui
