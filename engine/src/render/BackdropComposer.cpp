// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/BackdropComposer.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

// Draws a frame's backdrop, and keeps it in a texture once it stops changing. Begin starts the
// frame's list of draws, Prepare compares that list with the composed and previous frames to
// decide whether the texture can serve, and Draw copies the texture or replays the list. Finish
// keeps the list as the previous frame. Prepare has to run before Draw, which follows its
// decision, and Finish comes last because it swaps the list away.
void BackdropComposer::Begin(glm::ivec2 outputSize, const glm::vec4& viewport, const glm::vec4& background) {
    _frame.size = outputSize;
    _frame.viewport = viewport;
    _frame.background = background;
    _frame.draws.clear();
}

bool BackdropComposer::Same(const Frame& a, const Frame& b) {
    if (a.size != b.size || a.viewport != b.viewport || a.background != b.background ||
        a.draws.size() != b.draws.size())
        return false;
    for (size_t i = 0; i < a.draws.size(); ++i) {
        if (!a.draws[i].SameOnScreen(b.draws[i])) return false;
    }
    return true;
}

void BackdropComposer::DrawDirect(RenderBackend& out, const Frame& frame) {
    out.FillRect(frame.viewport, frame.background);
    out.SetClip(frame.viewport);
    for (const BackendDraw& d : frame.draws)
        d.DrawOn(out);
}

bool BackdropComposer::Compose(RenderBackend& out, const glm::vec4& barColor) {
    if (_texture && _textureSize != _frame.size) {
        out.DestroyTexture(_texture);
        _texture = 0;
    }
    if (!_texture) {
        _texture = out.CreateRenderTarget(_frame.size.x, _frame.size.y);
        _textureSize = _frame.size;
    }
    if (!_texture || !out.SetRenderTarget(_texture)) {
        Log::Info("The backdrop is drawn every frame: this renderer cannot draw into textures");
        // Stays false until Release, so Prepare does not try again, and log again, every frame.
        _targetsWork = false;
        return false;
    }
    // The bars are painted into the texture too, since CopyComposed covers the whole output and
    // not just the viewport.
    out.FillRect({0, 0, _frame.size.x, _frame.size.y}, barColor);
    DrawDirect(out, _frame);
    out.SetRenderTarget(0);
    _composed.size = _frame.size;
    _composed.viewport = _frame.viewport;
    _composed.background = _frame.background;
    _composed.draws = _frame.draws;
    ++_composes;
    return true;
}

bool BackdropComposer::Prepare(RenderBackend& out, const glm::vec4& barColor) {
    bool composed = _texture && Same(_frame, _composed);
    // Composing waits for two equal frames in a row, so a moving backdrop never pays for it.
    // Frames A, B, B, B are drawn directly, drawn directly, composed, then served by the texture
    // as it is.
    if (!composed && _targetsWork && _hasPrevious && Same(_frame, _previous))
        composed = Compose(out, barColor);
    _lastDrawnComposed = composed;
    return composed;
}

void BackdropComposer::CopyComposed(RenderBackend& out) const {
    out.SetClip({0, 0, 0, 0});
    const glm::vec2 w(_frame.size);
    const glm::vec2 corners[4] = {{0, 0}, {w.x, 0}, {w.x, w.y}, {0, w.y}};
    out.DrawQuad(_texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
    // Leaves the same clip as DrawDirect, so later drawing is clipped alike whichever path ran.
    out.SetClip(_frame.viewport);
}

void BackdropComposer::Draw(RenderBackend& out) const {
    if (_lastDrawnComposed)
        CopyComposed(out);
    else
        DrawDirect(out, _frame);
}

void BackdropComposer::Finish() {
    // The lists trade places, so neither allocates once both have grown to size.
    std::swap(_previous, _frame);
    _hasPrevious = true;
}

void BackdropComposer::Release(RenderBackend& out) {
    if (_texture) out.DestroyTexture(_texture);
    _texture = 0;
    _textureSize = {0, 0};
    _composed.draws.clear();
    _hasPrevious = false;
    _lastDrawnComposed = false;
    _targetsWork = true;
}

} // namespace engine
