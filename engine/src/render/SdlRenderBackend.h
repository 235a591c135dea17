// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Drawing through an SDL renderer: the window's (chosen by RendererChoice,
// vsync asked for), or SDL's software renderer into a surface of its own for
// screenshots, which needs no display at all. The only place SDL's drawing
// and SDL2_image are used.
class SdlRenderBackend final : public RenderBackend {
public:
    // Null (with a warning) when no renderer can be made for the window. `driver` is "auto"
    // (see RendererChoice) or the name of one of SDL's render drivers.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool vsync,
                                                       const std::string& driver);
    // The names of SDL's render drivers in this build, in SDL's order of preference.
    static std::vector<std::string> DriverNames();
    // SDL's software renderer into a surface of its own, in the pixel layout of a desktop
    // window unless another 32-bit one is named (an SDL_PixelFormatEnum).
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height,
                                                       uint32_t format = kDesktopFormat);
    // ARGB8888: what a desktop window's surface holds.
    static constexpr uint32_t kDesktopFormat = 0x16362004u;
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // The pixel layout textures are made in: on the software renderer the output's own, with
    // alpha, so SDL's fast blenders serve every draw.
    uint32_t textureFormat() const { return _textureFormat; }
    // True when presenting waits for the display's refresh.
    bool vsync() const { return _vsync; }
    bool software() const { return _software; }

    glm::ivec2 outputSize() const override;
    BackendTexture CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(BackendTexture texture, int width, int height, const uint8_t* rgba) override;
    BackendTexture LoadImage(const std::string& file, bool vector, int width, int height,
                             glm::ivec2& madeSize) override;
    void DestroyTexture(BackendTexture texture) override;
    BackendTexture CreateRenderTarget(int width, int height) override;
    bool SetRenderTarget(BackendTexture target) override;
    void BeginFrame(const glm::vec4& clearColor) override;
    void BeginCoveredFrame() override;
    void SetClip(const glm::vec4& rect) override;
    void FillRect(const glm::vec4& rect, const glm::vec4& color) override;
    void DrawQuad(BackendTexture texture, const glm::vec2 (&corners)[4], const glm::vec4& uv,
                  const glm::vec4& color) override;
    void EndFrame() override;
    bool SavePng(const std::string& path) override;
    size_t textureBytes() const override;
    // The last finished frame as RGBA pixels, outputSize() of them, rows top to bottom.
    bool ReadPixels(uint8_t* rgba);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Software renderer only: a mirrored copy made from the texture's own pixels when first
        // needed, so sprites facing left take the same fast copy as those facing right.
        SDL_Texture* mirrored = nullptr;
        // Every pixel fully covers: drawn without blending (a plain copy) unless faded.
        bool opaque = false;
    };
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool vsync, bool software);
    // A texture of RGBA pixels (rows `pitch` bytes apart), in the layout textures are made in;
    // 0 when it cannot be made. Nothing of the pixels is kept but the texture.
    BackendTexture Make(int width, int height, const uint8_t* rgba, int pitch);
    SDL_Texture* MakeTexture(int width, int height);
    // Writes RGBA pixels into a texture of that size, converting them to its layout.
    bool Fill(SDL_Texture* texture, int width, int height, const uint8_t* rgba, int pitch);
    uint32_t ChooseTextureFormat() const;
    void Release(Texture& t);
    SDL_Texture* Mirrored(Texture& t);
    // The pixel format drawing lands in, so a render target is copied to it without conversion.
    uint32_t OutputFormat() const;
    // Where drawing lands now: the render target or the output, within the clip.
    glm::vec4 DrawBounds() const;
    // The pixels of the output: the offscreen surface, or the window's that the software renderer draws into.
    SDL_Surface* OutputSurface() const;
    // An unscaled, tinted or faded copy into the output, blended by TintedBlend; false where SDL must draw
    // it.
    bool BlendTinted(SDL_Texture* picture, const SDL_Rect& src, const SDL_FRect& to, SDL_Color color);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr; // owned; only for the offscreen renderer
    bool _vsync = false;
    bool _software = false;
    uint32_t _textureFormat = 0;
    // Tinted and faded copies are blended by TintedBlend (software renderer, where it matches SDL).
    bool _tintedBlend = false;
    std::unordered_map<BackendTexture, Texture> _textures;
    BackendTexture _next = 1;
    // The render target's size (zero: drawing goes to the output) and the clip in whole pixels
    // (zero size: none), as SDL was last given them.
    glm::ivec2 _targetSize{0, 0};
    glm::vec4 _clip{0, 0, 0, 0};
};

} // namespace engine
