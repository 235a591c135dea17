#include "render/SdlRenderBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToColor(const glm::vec4& c) { return {Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w)}; }

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool vsync, bool software)
    : _renderer(renderer), _surface(surface), _vsync(vsync), _software(software) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::WarningF("No accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::WarningF("No renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::InfoF("Renderer ", info.name ? info.name : "?", hasVsync ? " with vsync" : " without vsync");
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, hasVsync, software));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::WarningF("No offscreen surface of ", width, " x ", height, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::WarningF("No software renderer: ", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, false, true));
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : _textures) SDL_DestroyTexture(t.texture);
    _textures.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

glm::ivec2 SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return {1, 1};
    return {std::max(w, 1), std::max(h, 1)};
}

BackendTexture SdlRenderBackend::Adopt(SDL_Texture* texture, int width, int height) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    BackendTexture id = _next++;
    _textures[id] = {texture, width, height};
    return id;
}

BackendTexture SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::WarningF("Texture of ", width, " x ", height, " could not be made: ", SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    return Adopt(t, width, height);
}

void SdlRenderBackend::UpdateTexture(BackendTexture texture, int width, int height, const uint8_t* rgba) {
    auto it = _textures.find(texture);
    if (it == _textures.end() || !rgba || width <= 0 || height <= 0) return;
    Texture& t = it->second;
    if (t.width != width || t.height != height) {
        SDL_Texture* made =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!made) return;
        SDL_DestroyTexture(t.texture);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        t = {made, width, height};
    }
    SDL_UpdateTexture(t.texture, nullptr, rgba, width * 4);
}

BackendTexture SdlRenderBackend::LoadImage(const std::string& file, bool vector, int width, int height,
                                          glm::ivec2& madeSize) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        Log::WarningF("Picture ", file, " cannot be opened: ", SDL_GetError());
        return 0;
    }
    SDL_Surface* surface = vector ? IMG_LoadSizedSVG_RW(rw, std::max(width, 1), std::max(height, 1))
                                  : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) {
        Log::WarningF("Picture ", file, " cannot be read: ", IMG_GetError());
        return 0;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    madeSize = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!t) {
        Log::WarningF("Picture ", file, " could not become a texture: ", SDL_GetError());
        return 0;
    }
    return Adopt(t, madeSize.x, madeSize.y);
}

void SdlRenderBackend::DestroyTexture(BackendTexture texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
}

void SdlRenderBackend::BeginFrame(const glm::vec4& clearColor) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_Color c = ToColor(clearColor);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderBackend::SetClip(const glm::vec4& rect) {
    if (rect.z <= 0 || rect.w <= 0) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
               static_cast<int>(std::lround(rect.z)), static_cast<int>(std::lround(rect.w))};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlRenderBackend::FillRect(const glm::vec4& rect, const glm::vec4& color) {
    SDL_Color c = ToColor(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.z, rect.w};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlRenderBackend::DrawQuad(BackendTexture texture, const glm::vec2 (&q)[4], const glm::vec4& uv,
                                const glm::vec4& color) {
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    if (texture != 0) {
        auto it = _textures.find(texture);
        if (it == _textures.end()) return;
        tex = it->second.texture;
        tw = it->second.width;
        th = it->second.height;
    }
    const SDL_Color c = ToColor(color);
    // Upright, unmirrored rectangles take the plain copy, the fastest path of every renderer.
    const bool upright = Near(q[0].y, q[1].y) && Near(q[2].y, q[3].y) && Near(q[0].x, q[3].x) &&
                         Near(q[1].x, q[2].x) && q[1].x > q[0].x && q[3].y > q[0].y;
    const bool uvForward = uv.z > uv.x && uv.w > uv.y;
    if (upright && uvForward) {
        // Whole pixels, so pieces laid edge to edge meet without a gap or an overlap.
        const float x0 = std::round(q[0].x), y0 = std::round(q[0].y);
        SDL_FRect dst{x0, y0, std::round(q[1].x) - x0, std::round(q[3].y) - y0};
        if (!tex) {
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(_renderer, &dst);
            return;
        }
        SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                     static_cast<int>(std::lround(uv.y * static_cast<float>(th))),
                     static_cast<int>(std::lround((uv.z - uv.x) * static_cast<float>(tw))),
                     static_cast<int>(std::lround((uv.w - uv.y) * static_cast<float>(th)))};
        src.w = std::max(src.w, 1);
        src.h = std::max(src.h, 1);
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyF(_renderer, tex, &src, &dst);
        return;
    }
    // Mirrored, turned or sheared: two textured triangles.
    const float us[4] = {uv.x, uv.z, uv.z, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.w, uv.w};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {q[i].x, q[i].y};
        v[i].color = c;
        v[i].tex_coord = {us[i], vs[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(_renderer, tex, v, 4, kIndices, 6);
}

void SdlRenderBackend::EndFrame() { SDL_RenderPresent(_renderer); }

bool SdlRenderBackend::SavePng(const std::string& path) {
    SDL_Surface* frame = _surface;
    SDL_Surface* read = nullptr;
    if (!frame) {
        // A window's renderer: read its pixels back first.
        glm::ivec2 size = outputSize();
        read = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (!read || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch) != 0) {
            Log::WarningF("The frame could not be read back: ", SDL_GetError());
            if (read) SDL_FreeSurface(read);
            return false;
        }
        frame = read;
    }
    const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) Log::WarningF("Screenshot ", path, " could not be written: ", IMG_GetError());
    if (read) SDL_FreeSurface(read);
    return ok;
}

} // namespace engine
