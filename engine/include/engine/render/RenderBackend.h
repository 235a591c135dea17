// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A texture as the back-end knows it; 0 is none.
using BackendTexture = uint32_t;

// What the render system draws through: the SDL renderer of a window, SDL's
// software renderer for screenshots, or nothing at all (tests, --headless).
// Coordinates are screen pixels (origin top left, y down); colours are 0..1.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the drawing surface in screen pixels.
    virtual glm::ivec2 outputSize() const = 0;
    // True for a back-end that draws nothing (the null back-end).
    virtual bool isNull() const { return false; }

    // RGBA pixels, straight alpha, rows top to bottom. 0 when it cannot be made.
    virtual BackendTexture CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void UpdateTexture(BackendTexture texture, int width, int height, const uint8_t* rgba) = 0;
    // Reads a picture file: an SVG is rasterised to fit width x height (its
    // aspect kept), a raster image is decoded at its own size. The size made is
    // written to `madeSize`. 0 when the file cannot be read.
    virtual BackendTexture LoadImage(const std::string& file, bool vector, int width, int height,
                                     glm::ivec2& madeSize) = 0;
    virtual void DestroyTexture(BackendTexture texture) = 0;
    // A width x height texture to draw into, drawn afterwards as covering fully (copied,
    // never blended). 0 when this back-end cannot draw into textures. Free it with
    // DestroyTexture.
    virtual BackendTexture CreateRenderTarget(int /*width*/, int /*height*/) { return 0; }
    // Sends the drawing that follows into a texture made by CreateRenderTarget, or back
    // to the output with 0. The clip is lifted either way. False when it cannot, and
    // drawing then goes on where it went before.
    virtual bool SetRenderTarget(BackendTexture /*target*/) { return false; }

    // Starts a frame by filling the whole surface.
    virtual void BeginFrame(const glm::vec4& clearColor) = 0;
    // Starts a frame whose first draw covers the whole surface (a composed backdrop), so
    // filling it first would be work thrown away.
    virtual void BeginCoveredFrame() { BeginFrame({0, 0, 0, 1}); }
    // Limits drawing to a rectangle (x, y, width, height); a zero size lifts the limit.
    virtual void SetClip(const glm::vec4& rect) = 0;
    virtual void FillRect(const glm::vec4& rect, const glm::vec4& color) = 0;
    // A textured quad: corners top-left, top-right, bottom-right, bottom-left as
    // they appear on screen, mapped to uv (u0, v0) .. (u1, v1) in that order.
    // Texture 0 fills the quad with the colour.
    virtual void DrawQuad(BackendTexture texture, const glm::vec2 (&corners)[4], const glm::vec4& uv,
                          const glm::vec4& color) = 0;
    // Shows the frame.
    virtual void EndFrame() = 0;
    // Writes the last finished frame to a PNG file. False when this back-end cannot.
    virtual bool SavePng(const std::string& /*path*/) { return false; }
    // Bytes of pixels its textures hold now (render targets and extra copies included); 0 for a
    // back-end that keeps none. Counted when asked (for the memory figures), never a frame.
    virtual size_t textureBytes() const { return 0; }
};

} // namespace engine
