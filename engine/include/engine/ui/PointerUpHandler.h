// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that take a pointer up on their interface element.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

} // namespace engine::ui
