// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

// A check box: a click flips it while it is usable (interactable).
// `onValueChanged` is raised only when the state really changes, also from code.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    // The check mark, shown while the box is on.
    Handle<Graphic> graphic;
    Multicast<bool> onValueChanged;
    // Raised when a click, or a press from the keyboard or a pad, works the box while it is usable,
    // just before it flips; never when code sets it. Whatever a press should sound or show goes here.
    Multicast<> onClick;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // A scene binding: each change sends this message with 1 (on) or 0 (off).
    void BindMessage(GameObject& target, std::string message);

    void OnPointerClick(const PointerEventData& data) override;
    // A press from the keyboard or a pad flips it.
    void OnNavigationPress() override;

protected:
    void OnCreate() override;

private:
    void Set(bool on, bool notify);
    void UpdateVisuals();
    bool _isOn = false;
};

} // namespace engine::ui
