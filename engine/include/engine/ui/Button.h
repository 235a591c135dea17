// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/MessageTable.h"
#include "engine/core/Multicast.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>

namespace engine::ui {

class Button final : public Selectable, public PointerClickHandler {
public:
    // Raised on a click while the button is interactable.
    Multicast<> onClick;

    int AddListener(std::function<void()> handler) { return onClick.Add(std::move(handler)); }
    void RemoveAllListeners() { onClick.Clear(); }
    // A scene binding: a click sends this message by name to the target object's components.
    void BindMessage(GameObject& target, std::string message, MessageArg argument = {});

    void OnPointerClick(const PointerEventData& data) override;
    // A press from the keyboard or a pad clicks it.
    void OnNavigationPress() override;
};

} // namespace engine::ui
