// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pcm.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Pcm::Store(const std::vector<float>& levels) {
    float peak = 0;
    for (float v : levels)
        if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
    // The sound's own peak sets the step, so a quiet sound keeps all sixteen bits of detail.
    step = peak > 0 ? peak / static_cast<float>(kFullScale) : 0.0f;
    const float toSteps = peak > 0 ? static_cast<float>(kFullScale) / peak : 0.0f;
    samples.resize(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const float v = std::isfinite(levels[i]) ? levels[i] * toSteps : 0.0f;
        samples[i] = static_cast<int16_t>(
            std::lround(std::clamp(v, -static_cast<float>(kFullScale), static_cast<float>(kFullScale))));
    }
}

} // namespace engine
