// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Slider.h"

#include "UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Keeps a value between a minimum and a maximum and shows it through the anchors of a fill and a
// handle. Pointer positions, navigation steps and direct calls meet in Set, which clamps, rounds,
// stores, updates the visuals and then raises onValueChanged.
void Slider::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    _min = minValue;
    _max = maxValue < minValue ? minValue : maxValue;
    Set(_value, true);
    // Set returns early when the value stays as it was, yet its share of the range may have
    // changed: 5 is half of 0 to 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetNormalizedValue(float t) {
    Set(_min + (_max - _min) * t, true);
}

void Slider::Set(float value, bool notify) {
    // NaN would slip through both comparisons of the clamp and be stored.
    if (!std::isfinite(value)) return;
    float v = value < _min ? _min : (value > _max ? _max : value);
    if (_wholeNumbers) v = std::round(v);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(_value);
}

void Slider::BindMessage(GameObject& target, std::string message) {
    onValueChanged.Add([target = Handle<GameObject>(target), message = std::move(message)](float v) {
        // The listener keeps a handle, so a target that no longer resolves just gets no message.
        if (GameObject* t = target.Get()) t->SendMessage(message, MessageArg(v));
    });
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::SetFromPointer(glm::vec2 design) {
    const Canvas* canvas = UiLayout::RootCanvas(gameObject());
    const Rect r = UiLayout::Resolve(gameObject()).rect;
    const glm::vec2 p = canvas ? canvas->DesignToCanvas(design) : design;
    if (r.size.x <= 0) return;
    float t = (p.x - r.min.x) / r.size.x;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (interactable()) SetFromPointer(data.position);
}

bool Slider::OnNavigationStep(int direction) {
    if (!interactable()) return true;
    const float range = _max - _min;
    float step = range / 20;
    // Twenty steps cross a fractional range. With whole numbers, 0 to 5 gives 0.25, which rounds
    // to 0 and would leave the slider stuck, hence the minimum of 1.
    if (_wholeNumbers) step = std::max(1.0f, std::round(step));
    Set(_value + static_cast<float>(direction) * step, true);
    return true;
}

void Slider::OnDrag(const PointerEventData& data) {
    if (interactable()) SetFromPointer(data.position);
}

} // namespace engine::ui
