/*
 * Draws interface quads on the processor into an RGBA buffer in memory, which can be read back
 * pixel by pixel or saved as a PNG. BeginUi restarts the quad count and, if asked to, clears the
 * picture; Draw then blends each quad over what is already there, so the order of calls decides
 * what lies on top. Colours are stored with straight alpha, not multiplied into the colour
 * channels.
 */
#include "engine/ui/SoftwareUiDrawTarget.h"

#include "engine/core/Log.h"
#include "engine/ui/UiBitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Sides are raised to at least 1, so the buffer is not empty; it starts fully transparent.
SoftwareUiDrawTarget::SoftwareUiDrawTarget(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

void SoftwareUiDrawTarget::Clear(glm::vec4 color) {
    // Adding 0.5 makes the truncating casts below round: 0.5 becomes 128, and 1 becomes 255.5 and
    // so 255.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = static_cast<uint8_t>(c.x);
        _pixels[i + 1] = static_cast<uint8_t>(c.y);
        _pixels[i + 2] = static_cast<uint8_t>(c.z);
        _pixels[i + 3] = static_cast<uint8_t>(c.w);
    }
}

void SoftwareUiDrawTarget::SetClearOnBegin(bool clear, glm::vec4 color) {
    _clearOnBegin = clear;
    _clearColor = color;
}

// The design size is ignored; quad rectangles are taken as pixels of this buffer.
void SoftwareUiDrawTarget::BeginUi(glm::vec2) {
    _quads = 0;
    if (_clearOnBegin) Clear(_clearColor);
}

glm::u8vec4 SoftwareUiDrawTarget::Pixel(int x, int y) const {
    // Outside the picture reads as transparent black.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

void SoftwareUiDrawTarget::Draw(const UiQuad& quad) {
    ++_quads;
    // A pixel is covered when its centre lies inside the rectangle.
    const int x0 = std::max(0, static_cast<int>(std::ceil(quad.rect.min.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(quad.rect.min.y - 0.5f)));
    // The end is exclusive: a quad from 1.5 to 3.5 covers pixels 1 and 2, and a neighbour starting
    // at 3.5 begins with pixel 3, so shared edges are not blended twice.
    const int x1 = std::min(_width, static_cast<int>(std::ceil(quad.rect.max().x - 0.5f)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(quad.rect.max().y - 0.5f)));
    // Also guarantees a positive width and height for the divisions below.
    if (x0 >= x1 || y0 >= y1) return;
    const UiBitmap* bitmap = quad.bitmap && !quad.bitmap->empty() ? quad.bitmap : nullptr;
    const glm::vec4 tint = glm::clamp(quad.color, 0.0f, 1.0f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            glm::vec4 src = tint;
            if (bitmap) {
                const float u = (static_cast<float>(x) + 0.5f - quad.rect.min.x) / quad.rect.size.x;
                const float v = (static_cast<float>(y) + 0.5f - quad.rect.min.y) / quad.rect.size.y;
                // Nearest texel at the pixel's centre: in a bitmap 4 wide stretched over 8 pixels
                // from 0, pixel 5 gives 5.5 / 8 * 4 = 2.75, so texel 2. The clamp catches rounding
                // at the edges.
                const int sx = std::clamp(static_cast<int>(u * static_cast<float>(bitmap->width())), 0, bitmap->width() - 1);
                const int sy = std::clamp(static_cast<int>(v * static_cast<float>(bitmap->height())), 0, bitmap->height() - 1);
                const uint8_t* p = bitmap->pixels() + (static_cast<size_t>(sy) * static_cast<size_t>(bitmap->width()) + static_cast<size_t>(sx)) * 4;
                src *= glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
            }
            if (src.w <= 0) continue;
            uint8_t* d = _pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
            const glm::vec4 dst = glm::vec4(d[0], d[1], d[2], d[3]) / 255.0f;
            const float a = src.w + dst.w * (1 - src.w);
            glm::vec3 rgb = glm::vec3(src) * src.w + glm::vec3(dst) * dst.w * (1 - src.w);
            // Dividing by the resulting alpha returns to straight colour: half-transparent white
            // over an empty pixel stays white at alpha 0.5, and over opaque black it becomes mid
            // grey at alpha 1.
            if (a > 0) rgb /= a;
            d[0] = static_cast<uint8_t>(std::lround(std::clamp(rgb.x, 0.0f, 1.0f) * 255.0f));
            d[1] = static_cast<uint8_t>(std::lround(std::clamp(rgb.y, 0.0f, 1.0f) * 255.0f));
            d[2] = static_cast<uint8_t>(std::lround(std::clamp(rgb.z, 0.0f, 1.0f) * 255.0f));
            d[3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
    }
}

bool SoftwareUiDrawTarget::SavePng(const std::string& path) const {
    // The surface borrows the buffer instead of copying it, hence the pitch of four bytes per
    // pixel times the width; freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::WarningF("The picture for ", path, " could not be made: ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::WarningF("The picture ", path, " could not be written: ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine::ui
