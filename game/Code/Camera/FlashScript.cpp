// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Camera/FlashScript.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "engine/ui/Image.h"

#include <algorithm>

void FlashScript::OnCreate() {
    _image = GetComponent<engine::ui::Image>();
    // Over the whole screen, it must never take a touch meant for the controls under it.
    if (engine::ui::Image* image = _image.Get()) image->raycastTarget = false;
}

void FlashScript::GetFlash() {
    // A full-screen flash is what reduced motion is for: none at all.
    if (Data::reducedMotion) {
        GameTrace::Line("reduced motion: no flash");
        return;
    }
    ++flashes;
    GameTrace::Line("flash");
    // A flash asked for while one still falls rises again from where it is, once: the fall
    // waits for the new peak instead of pulling against the rise.
    _flashCount = 2;
    _isWhiteUp = true;
    _isWhiteDown = false;
}

void FlashScript::OnFrame() {
    if (_flashCount <= 0 || !_image) return;
    const float t = std::clamp(fadeSpeed * 2.0f * time().unscaledDeltaTime(), 0.0f, 1.0f);
    // Both halves may run in one frame: a long frame rises and clears at once.
    if (_isWhiteUp) ToWhite(t);
    if (_isWhiteDown) ToClear(t);
}

void FlashScript::ToWhite(float t) {
    engine::ui::Image& image = *_image;
    image.color += (kFlashColor - image.color) * t;
    if (image.color.w < kPeakAlpha) return;
    _isWhiteUp = false;
    _isWhiteDown = true;
    --_flashCount;
}

void FlashScript::ToClear(float t) {
    engine::ui::Image& image = *_image;
    image.color -= image.color * t;
    if (image.color.w > kClearAlpha) return;
    --_flashCount;
    image.color = {0, 0, 0, 0};
    // Ready for the next flash's rise; at rest until it is asked for.
    _isWhiteUp = true;
    _isWhiteDown = false;
}
