// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/RenderBackend.h"

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// One quad as the back-end is asked to draw it: a sprite or a screen quad worked out
// to its texture and screen corners (see RenderBackend::DrawQuad).
struct BackendDraw {
    BackendTexture texture = 0;
    // Changes when the texture's pixels are replaced under the same id.
    uint64_t version = 0;
    glm::vec2 corners[4]{};
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec4 color{1, 1, 1, 1};

    void DrawOn(RenderBackend& out) const { out.DrawQuad(texture, corners, uv, color); }

    // The same picture, colour and part of it, landing on the same pixels: corners within a
    // hundredth of a pixel (a sprite on a shaking camera's object moves by rounding error only).
    bool SameOnScreen(const BackendDraw& o) const {
        if (texture != o.texture || version != o.version || uv != o.uv || color != o.color) return false;
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 d = glm::abs(corners[i] - o.corners[i]);
            if (d.x > 0.01f || d.y > 0.01f) return false;
        }
        return true;
    }
};

} // namespace engine
