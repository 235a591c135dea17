// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

class ScreenDrawList;

// Something that draws in screen space (an interface canvas, a fade). The
// render system asks every registered source for its quads each time it
// draws a frame: once in frame step 5, and again when it redraws a suspended
// window or renders a screenshot. A source only adds quads; it must not change
// the scene from here.
class ScreenDrawSource {
public:
    virtual ~ScreenDrawSource() = default;
    virtual void SubmitScreenItems(ScreenDrawList& list) = 0;
};

} // namespace engine
