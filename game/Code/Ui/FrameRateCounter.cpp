// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/FrameRateCounter.h"

#include "Code/Utilits/GameTrace.h"

#include <algorithm>
#include <cmath>

void FrameRateCounter::OnEnable() {
    // Shown again, it measures afresh rather than averaging the time it was hidden.
    _elapsed = 0;
    _frames = 0;
}

void FrameRateCounter::OnFrame() {
    _elapsed += time().unscaledDeltaTime();
    ++_frames;
    if (_elapsed < kInterval) return;
    const int rate = std::clamp(static_cast<int>(std::lround(_frames / _elapsed)), 0, kMost);
    _elapsed = 0;
    _frames = 0;
    if (rate == _shown) return;
    Show(rate);
    GameTrace::Line("frame rate counter shows ", rate);
}

void FrameRateCounter::Show(int rate) {
    _shown = rate;
    int rest = rate;
    for (int place = 0; place < kPlaces; ++place) {
        // No leading zeros: a place above the number's highest shows nothing.
        const bool used = place == 0 || rest > 0;
        const int digit = rest % 10;
        for (int d = 0; d < 10; ++d) {
            if (engine::ui::Text* label = digits[place][d].Get()) label->SetEnabled(used && d == digit);
        }
        rest /= 10;
    }
}
