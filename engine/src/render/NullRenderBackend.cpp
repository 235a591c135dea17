// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/NullRenderBackend.h"

namespace engine {

// Keeps the books of a renderer without drawing: textures, loaded images and render targets take
// handles from one counter, 0 stands for failure or no texture, and _live rises and falls as they
// come and go.
BackendTexture NullRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    ++_live;
    ++_uploads;
    return _next++;
}

BackendTexture NullRenderBackend::LoadImage(const std::string&, bool, int width, int height,
                                            glm::ivec2& madeSize) {
    ++_imageLoads;
    ++_live;
    // The file is not opened; a side of zero or less is reported as 1.
    madeSize = {width > 0 ? width : 1, height > 0 ? height : 1};
    return _next++;
}

void NullRenderBackend::DestroyTexture(BackendTexture texture) {
    if (texture != 0) --_live;
    // A destroyed target must not stay bound.
    if (texture == _target) _target = 0;
}

BackendTexture NullRenderBackend::CreateRenderTarget(int width, int height) {
    if (!_targetsSupported || width <= 0 || height <= 0) return 0;
    ++_targetsMade;
    ++_live;
    return _next++;
}

bool NullRenderBackend::SetRenderTarget(BackendTexture target) {
    if (!_targetsSupported) return false;
    _target = target;
    return true;
}

} // namespace engine
