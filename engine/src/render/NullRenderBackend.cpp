#include "engine/render/NullRenderBackend.h"

namespace engine {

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
    madeSize = {width > 0 ? width : 1, height > 0 ? height : 1};
    return _next++;
}

void NullRenderBackend::DestroyTexture(BackendTexture texture) {
    if (texture != 0) --_live;
}

} // namespace engine
