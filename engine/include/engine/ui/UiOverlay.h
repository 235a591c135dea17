// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

// Implemented by interface components that draw something of their own over
// their element and its children (a text field's caret).
class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    virtual void DrawOverlay(UiDrawContext& context) = 0;
};

} // namespace engine::ui
