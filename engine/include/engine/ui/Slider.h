// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Multicast.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

// A value between a minimum and a maximum, set by pressing or dragging along
// the slider from left to right, or from code. `onValueChanged` is raised
// only when the value really changes, whoever changed it.
class Slider final : public Selectable, public PointerDragHandler {
public:
    // Stretched from the left edge to the value (its anchors are set).
    Handle<RectTransform> fillRect;
    // Kept at the value (its anchors are set).
    Handle<RectTransform> handleRect;
    Multicast<float> onValueChanged;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // The value is kept inside the new range (which may raise onValueChanged).
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // A scene binding: each change sends this message with the new value (a float).
    void BindMessage(GameObject& target, std::string message);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    // Left and right from the keyboard or a pad move the value by a twentieth of
    // the range (whole numbers: at least 1, rounded), kept inside the range.
    bool OnNavigationStep(int direction) override;

protected:
    void OnCreate() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(glm::vec2 design);
    void UpdateVisuals();
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace engine::ui
