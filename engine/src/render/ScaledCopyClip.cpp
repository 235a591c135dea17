// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScaledCopyClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One axis: `count` texels from `first` drawn over `size` pixels from `start` (the texels
// reversed when flipped), kept to [lo, hi). Worked in doubles, as a picture far off the
// screen has coordinates where a float's steps are wider than a pixel.
bool ClipAxis(int& first, int& count, float& start, float& size, bool flipped, double lo, double hi) {
    const double from = start, length = size;
    if (!std::isfinite(from) || !std::isfinite(length) || !(length > 0) || count <= 0) return false;
    if (from >= lo && from + length <= hi) return true;
    const double shownFrom = std::max(from, lo), shownTo = std::min(from + length, hi);
    if (!(shownTo > shownFrom)) return false;
    const double perTexel = length / count;
    const int kept0 = std::clamp(static_cast<int>(std::floor((shownFrom - from) / perTexel)), 0, count - 1);
    const int kept1 = std::clamp(static_cast<int>(std::ceil((shownTo - from) / perTexel)), kept0 + 1, count);
    double to = kept1 == count ? from + length : from + kept1 * perTexel;
    double at = kept0 == 0 ? from : from + kept0 * perTexel;
    if (perTexel > ScaledCopyClip::kMostOverhang) {
        at = std::max(at, lo);
        to = std::min(to, hi);
    }
    at = std::round(at);
    to = std::round(to);
    if (!(to > at)) return false;
    first += flipped ? count - kept1 : kept0;
    count = kept1 - kept0;
    start = static_cast<float>(at);
    size = static_cast<float>(to - at);
    return true;
}

} // namespace

bool ScaledCopyClip::Apply(glm::ivec4& src, glm::vec4& dst, glm::bvec2 flipped, const glm::vec4& bounds) {
    return ClipAxis(src.x, src.z, dst.x, dst.z, flipped.x, bounds.x,
                    static_cast<double>(bounds.x) + bounds.z) &&
           ClipAxis(src.y, src.w, dst.y, dst.w, flipped.y, bounds.y,
                    static_cast<double>(bounds.y) + bounds.w);
}

} // namespace engine
