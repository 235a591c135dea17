#pragma once
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class UiDrawTarget;
class UiSystem;

// What an element needs while it is drawn.
struct UiDrawContext {
    UiDrawTarget& target;
    UiSystem& system;
    const Canvas& canvas;
    int sortOrder = 0;
    // Screen pixels per canvas unit for this canvas now.
    float pixelsPerUnit = 1;
    // Unscaled seconds since start; for blinking carets and the like.
    double time = 0;
    // The element being drawn: its rectangle in canvas units and on the screen.
    Rect rect;
    Rect screenRect;
};

} // namespace engine::ui
