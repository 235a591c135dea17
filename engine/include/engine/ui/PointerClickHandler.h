// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that take a click: a pointer down and up on the same element.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

} // namespace engine::ui
