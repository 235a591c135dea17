/*
 * Gathers a frame's backdrop draws and, once two frames in a row are the same, paints them into
 * one texture and shows that as a single quad. Begin starts an empty frame, and Draw puts it out
 * and then keeps it as the previous one. The composed copy records what the texture holds, so a
 * still backdrop costs one quad and a moving one is drawn piece by piece.
 */
#include "engine/render/BackdropComposer.h"

#include "engine/core/Log.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Closer than this, two corners land on the same pixels: a camera-fixed sprite under a
// shaking camera moves by rounding error only.
constexpr float kSameCorner = 0.01f;

// Only the corners have a tolerance; the rest must match exactly. Draw tests the texture against
// the frame it was painted from, so slow movement adds up: at 0.004 a frame, the third frame is
// 0.012 off and counts as changed.
bool SameDraw(const BackendDraw& a, const BackendDraw& b) {
    if (a.texture != b.texture || a.version != b.version || a.uv != b.uv || a.color != b.color) return false;
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(a.corners[i].x - b.corners[i].x) > kSameCorner ||
            std::fabs(a.corners[i].y - b.corners[i].y) > kSameCorner)
            return false;
    }
    return true;
}

} // namespace

void BackdropComposer::Begin(glm::ivec2 outputSize, const glm::vec4& viewport, const glm::vec4& background) {
    _frame.size = outputSize;
    _frame.viewport = viewport;
    _frame.background = background;
    _frame.draws.clear();
}

// Draws are compared by position in the list, because the same draws in another order can overlap
// differently.
bool BackdropComposer::Same(const Frame& a, const Frame& b) {
    if (a.size != b.size || a.viewport != b.viewport || a.background != b.background ||
        a.draws.size() != b.draws.size())
        return false;
    for (size_t i = 0; i < a.draws.size(); ++i) {
        if (!SameDraw(a.draws[i], b.draws[i])) return false;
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
        // Clearing _targetsWork stops further attempts, so this is logged once until Release sets
        // it again.
        Log::Info("The backdrop is drawn every frame: this renderer cannot draw into textures");
        _targetsWork = false;
        return false;
    }
    out.FillRect({0, 0, _frame.size.x, _frame.size.y}, barColor);
    DrawDirect(out, _frame);
    // Draw puts the texture on the output next, so it must no longer be the target.
    out.SetRenderTarget(0);
    // Copied, not swapped: Draw still needs _frame for the clip and as the next previous frame.
    _composed.size = _frame.size;
    _composed.viewport = _frame.viewport;
    _composed.background = _frame.background;
    _composed.draws = _frame.draws;
    ++_composes;
    return true;
}

void BackdropComposer::Draw(RenderBackend& out, const glm::vec4& barColor) {
    // A new picture is drawn directly the first time, composed the second time and reused from the
    // third.
    bool composed = _texture && Same(_frame, _composed);
    if (!composed && _targetsWork && _hasPrevious && Same(_frame, _previous))
        composed = Compose(out, barColor);
    _lastDrawnComposed = composed;
    if (composed) {
        out.SetClip({0, 0, 0, 0});
        const glm::vec2 w(_frame.size);
        const glm::vec2 corners[4] = {{0, 0}, {w.x, 0}, {w.x, w.y}, {0, w.y}};
        out.DrawQuad(_texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
        // Both branches leave the viewport as the clip, so what follows starts from the same
        // state.
        out.SetClip(_frame.viewport);
    } else {
        DrawDirect(out, _frame);
    }
    // The lists trade places, so neither allocates once both have grown to size.
    std::swap(_previous, _frame);
    _hasPrevious = true;
}

// With no texture _composed is not consulted, and two equal frames are needed again before
// composing.
void BackdropComposer::Release(RenderBackend& out) {
    if (_texture) out.DestroyTexture(_texture);
    _texture = 0;
    _textureSize = {0, 0};
    _composed.draws.clear();
    _hasPrevious = false;
    _targetsWork = true;
}

} // namespace engine
