// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that follow a pointer held down on their element:
// they get its every move until it is lifted, wherever it goes.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

} // namespace engine::ui
