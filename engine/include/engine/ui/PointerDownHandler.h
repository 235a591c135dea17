// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that take a pointer down on their interface element. The
// element that takes a pointer's down also gets its up, wherever the pointer is then.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

} // namespace engine::ui
