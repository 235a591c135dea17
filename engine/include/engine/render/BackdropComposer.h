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
    // Fills the output with the backdrop: the bars (`barColor`) outside the design area,
    // the background colour and the draws inside it, then clips to the design area.
    void Draw(RenderBackend& out, const glm::vec4& barColor);
    // Lets the composed texture go (the back-end is going, or the backdrop is no longer wanted).
    void Release(RenderBackend& out);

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
