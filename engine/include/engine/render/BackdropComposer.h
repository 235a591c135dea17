// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/BackendDraw.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The part of a frame that stays put on screen (the backdrop), composed once into
// an opaque texture of the output's size and copied from it while it shows the
// same: the same draws, to within a hundredth of a pixel, over the same output
// size, design area and background colour. A backdrop that changed since the last
// frame is drawn as it is, and composed once it has held still for a frame, so
// one that keeps changing never costs more than drawing it. A back-end that cannot
// draw into textures draws it every frame.
class BackdropComposer {
public:
    // Starts this frame's backdrop: the output's size, the design area on it and its colour.
    void Begin(glm::ivec2 outputSize, const glm::vec4& viewport, const glm::vec4& background);
    // The backdrop's draws, back to front.
    void Add(const BackendDraw& draw) { _frame.draws.push_back(draw); }
    // Decides whether this frame's backdrop is copied from the composed texture, composing it
    // first when it has held still a frame; true when it is (it then covers the whole output).
    // Once a frame, before Draw.
    bool Prepare(RenderBackend& out, const glm::vec4& barColor);
    // Fills the output (or the render target being drawn into) with the backdrop as Prepare
    // decided: the bars outside the design area, the background colour and the draws inside
    // it, then clips to the design area. May be called more than once a frame.
    void Draw(RenderBackend& out) const;
    // Ends the frame's backdrop.
    void Finish();
    // Lets the composed texture go (the back-end is going, or the backdrop is no longer wanted).
    void Release(RenderBackend& out);

    // The design area of this frame's backdrop, which the frame's drawing is clipped to.
    const glm::vec4& viewport() const { return _frame.viewport; }
    // Times the backdrop was composed, and whether the last frame was copied from it.
    uint64_t composes() const { return _composes; }
    bool lastDrawnComposed() const { return _lastDrawnComposed; }

private:
    struct Frame {
        glm::ivec2 size{0, 0};
        glm::vec4 viewport{0, 0, 0, 0};
        glm::vec4 background{0, 0, 0, 0};
        std::vector<BackendDraw> draws;
    };
    static bool Same(const Frame& a, const Frame& b);
    static void DrawDirect(RenderBackend& out, const Frame& frame);
    bool Compose(RenderBackend& out, const glm::vec4& barColor);
    void CopyComposed(RenderBackend& out) const;

    Frame _frame;
    Frame _previous;
    Frame _composed;
    bool _hasPrevious = false;
    BackendTexture _texture = 0;
    glm::ivec2 _textureSize{0, 0};
    // Cleared when the back-end could not make or draw into a target; drawn directly from then on.
    bool _targetsWork = true;
    bool _lastDrawnComposed = false;
    uint64_t _composes = 0;
};

} // namespace engine
