// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/BackdropComposer.h"
#include "engine/render/BackendDraw.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The draws above a composed backdrop that stay put (a menu's logo, buttons and labels, the
// world standing still behind them), composed once with the backdrop into one opaque texture
// of the output's size and copied from it, so an unchanged screen costs one copy a frame however
// much it blends. A draw joins the layer when it has been the same (texture and its version, uv,
// colour, screen corners to a 64th of a pixel) for two frames in a row and no draw below it that
// does not join overlaps it; the others, and whatever lies over them, are drawn over the copy
// every frame, in their order, so every pixel sees its draws in the order it would have.
// A draw wholly under a later opaque fill (a screen's solid background) cannot show and is not
// drawn at all: the world moving on behind a menu costs nothing and keeps nothing out.
// The layer is used while each of its draws is still there, the same (to 0.01 pixel), with
// nothing drawn directly under it, over the same backdrop composition; otherwise the frame is
// drawn over the backdrop as it would be without a layer and the layer composed again from what
// has held still. One that goes stale within half a second makes the next wait twice as long
// for its draws to hold (up to 32 frames), so a picture that pulses stays out of the layer
// rather than composing it again and again. A layer of less than a twentieth of the output is
// not worth its texture and is not made; one unused for 600 frames lets it go.
class StaticLayerComposer {
public:
    // Decides whether this frame's `draws` (back to front, over the backdrop) are drawn over a
    // copy of the layer, composing it first when due; true when the layer is copied. The backdrop
    // must have been prepared, and copied, this frame.
    bool Prepare(RenderBackend& out, const BackdropComposer& backdrop, const std::vector<BackendDraw>& draws);
    // The frame as Prepare decided: the layer's copy and the draws not in it, or the backdrop and every draw.
    void Draw(RenderBackend& out, const BackdropComposer& backdrop,
              const std::vector<BackendDraw>& draws) const;
    // Lets the texture go.
    void Release(RenderBackend& out);

    // Times the layer was composed; whether the last frame was drawn over it, and how many of
    // its draws it held.
    uint64_t composes() const { return _composes; }
    bool lastDrawnComposed() const { return _used; }
    size_t lastComposedDraws() const { return _used ? _layer.size() : 0; }

    // A layer not used for this many frames lets its texture go.
    static constexpr uint64_t kReleaseAfterFrames = 600;

private:
    struct Box {
        glm::vec2 lo, hi;
    };
    static Box BoxOf(const BackendDraw& draw);
    // Marks in `_hidden` the draws wholly under a later fill of full alpha, within the design area.
    void FindHidden(const std::vector<BackendDraw>& draws, const glm::vec4& viewport);
    static uint64_t HashOf(const BackendDraw& draw);
    // Marks in `_fromLayer` the draws the layer holds; false when one of its draws is missing,
    // changed or has a draw that changes under it.
    bool Match(const std::vector<BackendDraw>& draws);
    // The draws that held still for `_holdNeeded` frames with nothing changing under them, into `_candidate`.
    void FindStill(const std::vector<BackendDraw>& draws);
    bool Compose(RenderBackend& out, const BackdropComposer& backdrop, const std::vector<BackendDraw>& draws);

    std::vector<BackendDraw> _layer;
    std::vector<uint8_t> _fromLayer;
    std::vector<uint8_t> _hidden;
    std::vector<Box> _covers;
    std::vector<Box> _changing;
    // How many frames in a row each draw (by hash) has been drawn the same, sorted by hash.
    struct Streak {
        uint64_t hash;
        int frames;
        bool operator<(const Streak& o) const { return hash < o.hash; }
    };
    std::vector<Streak> _streaks;
    std::vector<Streak> _nextStreaks;
    std::vector<uint32_t> _candidate;
    BackendTexture _texture = 0;
    glm::ivec2 _size{0, 0};
    uint64_t _backdropComposes = 0;
    uint64_t _frame = 0;
    uint64_t _composedAt = 0;
    uint64_t _usedAt = 0;
    int _holdNeeded = 2;
    bool _used = false;
    bool _targetsWork = true;
    uint64_t _composes = 0;
};

} // namespace engine
