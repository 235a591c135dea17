// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ListenerKey.h"

#include "Code/Ui/GuiPointerListener.h"
#include "engine/ui/RectTransform.h"

void ListenerKey::OnNavigationPress() {
    if (!interactable()) return;
    GuiPointerListener* listener = gameObject().GetComponent<GuiPointerListener>();
    if (!listener || !listener->enabled()) return;
    engine::ui::PointerEventData tap;
    // No finger and not the mouse: handlers that tell pointers apart see a press of its own.
    tap.pointerId = kKeyboardPointer;
    if (const auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) {
        const engine::ui::Rect area = rect->designRect();
        tap.position = tap.pressPosition = area.center();
    }
    listener->OnPointerClick(tap);
}
