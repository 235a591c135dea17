// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Base of the controls a player works (buttons, sliders, check boxes, text
// fields): an interactable flag, and a target graphic tinted to show the
// state. A control that is not interactable is greyed out and ignores pointers.
// Keys and pads reach it through the interface system's navigation: it takes
// the focus, a press works it, and a sideways step may change it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The graphic that shows the state; the first graphic on the object when not set.
    Handle<Graphic> targetGraphic;
    glm::vec4 normalTint{1, 1, 1, 1};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    // Shown while the focus is on the control and the focus is visible (keys or a pad in use).
    glm::vec4 focusTint{1.12f, 1.12f, 1.12f, 1};
    // False keeps the control out of the keyboard's and the pads' focus.
    bool navigable = true;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Held down by at least one pointer.
    bool isPressed() const { return _pressCount > 0; }
    // The focus is on the control and shows.
    bool isFocusShown() const { return _focusShown; }

    // Return or a pad's A on the focused control; nothing by default.
    virtual void OnNavigationPress() {}
    // Left (-1) or right (+1) on the focused control: true when the control took
    // the step itself, false to let the focus move.
    virtual bool OnNavigationStep(int direction);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateTint();

private:
    friend class Navigator;
    void SetFocusShown(bool shown);
    bool _interactable = true;
    bool _focusShown = false;
    int _pressCount = 0;
};

} // namespace engine::ui
