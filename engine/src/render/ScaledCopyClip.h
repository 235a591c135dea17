// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {

// Cuts a scaled copy of a picture down to what lies inside the drawing's bounds,
// before anything is scaled. SDL's software renderer scales a copy that reaches
// past its surface into a temporary surface as large as the whole destination,
// and only then cuts it: a picture drawn a hundred thousand pixels wide across
// the screen's edge asked for tens of gigabytes. What is kept is whole texels,
// drawn where they were (edges on whole pixels, within half a pixel of where
// they fell), so the part that shows looks as it did; it reaches past the bounds
// by less than a texel, or not at all where one texel is wider than
// kMostOverhang pixels (a picture magnified that much has its few texels spread
// over the part that shows).
class ScaledCopyClip {
public:
    static constexpr double kMostOverhang = 64;

    // `src` (x, y, width, height) in texels of the picture, drawn over `dst` (x, y, width,
    // height) in pixels, mirrored along an axis where `flipped` says so; `bounds` in pixels.
    // Both are cut in place. False when nothing of the copy is inside the bounds.
    static bool Apply(glm::ivec4& src, glm::vec4& dst, glm::bvec2 flipped, const glm::vec4& bounds);
};

} // namespace engine
