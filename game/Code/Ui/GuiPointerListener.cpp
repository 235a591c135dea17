// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/GuiPointerListener.h"

#include <algorithm>

// Passes presses and releases on as events and keeps the pointers still down in _held, matched by
// pointerId. OnPointerUp and OnDisable both take the entry out before they raise OnUp, so
// whichever comes first reports the release.
void GuiPointerListener::OnPointerDown(const engine::ui::PointerEventData& data) {
    auto same = [&](const engine::ui::PointerEventData& h) { return h.pointerId == data.pointerId; };
    if (std::none_of(_held.begin(), _held.end(), same)) _held.push_back(data);
    OnDown.Raise(data);
}

void GuiPointerListener::OnPointerUp(const engine::ui::PointerEventData& data) {
    auto it = std::find_if(_held.begin(), _held.end(), [&](const engine::ui::PointerEventData& h) {
        return h.pointerId == data.pointerId;
    });
    // Its release was reported when the element was hidden.
    if (it == _held.end()) return;
    _held.erase(it);
    OnUp.Raise(data);
}

void GuiPointerListener::OnDisable() {
    while (!_held.empty()) {
        // A copy, since pop_back destroys the element; it carries the data of the press, not of a
        // release.
        const engine::ui::PointerEventData data = _held.back();
        _held.pop_back();
        OnUp.Raise(data);
    }
}
