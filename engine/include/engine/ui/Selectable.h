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
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The graphic that shows the state; the first graphic on the object when not set.
    Handle<Graphic> targetGraphic;
    glm::vec4 normalTint{1, 1, 1, 1};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Held down by at least one pointer.
    bool isPressed() const { return _pressCount > 0; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateTint();

private:
    bool _interactable = true;
    int _pressCount = 0;
};

} // namespace engine::ui
