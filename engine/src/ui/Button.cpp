// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void Button::BindMessage(GameObject& target, std::string message, MessageArg argument) {
    onClick.Add(
        [target = Handle<GameObject>(target), message = std::move(message), argument = std::move(argument)] {
            if (GameObject* t = target.Get()) t->SendMessage(message, argument);
        });
}

void Button::OnPointerClick(const PointerEventData&) {
    OnNavigationPress();
}

void Button::OnNavigationPress() {
    if (!interactable() || !isActiveAndEnabled()) return;
    onClick.Raise();
}

} // namespace engine::ui
