// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SdlRenderBackend.h"

#include "core/OutputFile.h"
#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "render/PictureHeader.h"
#include "render/RendererChoice.h"
#include "render/ScaledCopyClip.h"
#include "render/TintedBlend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

static_assert(SdlRenderBackend::kDesktopFormat == SDL_PIXELFORMAT_ARGB8888);

namespace {

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. Clamping comes first because a
// value outside 0 to 255 would not fit the cast.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToColor(const glm::vec4& c) {
    return {Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w)};
}

using Bytes = std::vector<unsigned char>;

// An SDL stream that only appends to the bytes; it can tell its size and where it is, no more.
SDL_RWops* AppendingStream(Bytes& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(static_cast<Bytes*>(s->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("a stream in memory that only appends");
        return static_cast<Sint64>(static_cast<Bytes*>(s->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* into = static_cast<Bytes*>(s->hidden.unknown.data1);
        const auto* first = static_cast<const unsigned char*>(data);
        into->insert(into->end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool vsync, bool software)
    : _renderer(renderer), _surface(surface), _vsync(vsync), _software(software) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _textureFormat = ChooseTextureFormat();
    _tintedBlend = _software && _textureFormat == SDL_PIXELFORMAT_ARGB8888 && TintedBlend::Fast() &&
                   TintedBlend::MatchesSdl();
}

std::vector<std::string> SdlRenderBackend::DriverNames() {
    std::vector<std::string> names;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name) names.emplace_back(info.name);
    }
    return names;
}

namespace {

// An unknown name gives -1, which SDL_CreateRenderer reads as a request for the first driver that
// supports the flags.
int DriverIndex(const std::string& name) {
    const std::vector<std::string> names = SdlRenderBackend::DriverNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The GL_RENDERER string of the renderer's current OpenGL context; empty for a renderer that
// does not draw through OpenGL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters lets both "opengl" and "opengles2" through.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    // glGetString has an answer only while a context is current.
    if (!SDL_GL_GetCurrentContext()) return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this code needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
    // Draw into the window's own pixels, not through a hidden accelerated texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Vsync is not asked for here; ForWindow reads back from the finished renderer what it really
    // got.
    return SDL_CreateRenderer(window, DriverIndex(std::string(RendererChoice::kSoftware)),
                              SDL_RENDERER_SOFTWARE);
}

// Whether present waits for the display's refresh. SDL says so of more renderers than do: its
// software renderer claims vsync whatever it does, and where a GL driver takes no swap interval
// (a virtual display) SDL stands in by sleeping in present to whole milliseconds (16 ms for 60 Hz:
// 62.5 frames a second, unevenly).
bool PresentWaitsForDisplay(const SDL_RendererInfo& info) {
    if ((info.flags & SDL_RENDERER_PRESENTVSYNC) == 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return false;
    if (info.name && std::strncmp(info.name, "opengl", 6) == 0) return SDL_GL_GetSwapInterval() != 0;
    return true;
}

} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync,
                                                              const std::string& driver) {
    const Uint32 vsyncFlag = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    SDL_Renderer* renderer = nullptr;
    std::string reason = "asked for";
    if (driver == RendererChoice::kSoftware) {
        renderer = MakeSoftwareRenderer(window);
    } else if (driver != RendererChoice::kAuto) {
        renderer = SDL_CreateRenderer(window, DriverIndex(driver), vsyncFlag);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        if (!renderer) {
            reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
            renderer = MakeSoftwareRenderer(window);
        } else {
            SDL_RendererInfo first{};
            SDL_GetRendererInfo(renderer, &first);
            const std::string firstName = first.name ? first.name : "";
            const RendererChoice::Result choice = RendererChoice::Auto(firstName, GlRendererName(renderer));
            reason = choice.reason;
            if (choice.driver != firstName) {
                SDL_DestroyRenderer(renderer);
                renderer = MakeSoftwareRenderer(window);
            }
        }
    }
    if (!renderer) {
        Log::WarningF("No renderer ", driver, " for the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool hasVsync = PresentWaitsForDisplay(info);
    // SDL's stand-in would hold the loop to whole milliseconds, against the frame pacer.
    if (!hasVsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0) SDL_RenderSetVSync(renderer, 0);
    Log::InfoF("Renderer ", info.name ? info.name : "?", hasVsync ? " with vsync" : " without vsync", ": ",
               reason);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, hasVsync, software));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, uint32_t format) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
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

// Textures belong to the renderer, and the offscreen renderer draws into _surface, so they go in
// that order: textures, renderer, surface.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : _textures)
        Release(t);
    _textures.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

// At least 1 x 1, even when SDL fails, so a caller can divide by it.
glm::ivec2 SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return {1, 1};
    return {std::max(w, 1), std::max(h, 1)};
}

void SdlRenderBackend::Release(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.mirrored) SDL_DestroyTexture(t.mirrored);
    t = Texture{};
}

namespace {

// True when no pixel lets what is behind it show through. Read once, from the pixels given.
bool IsOpaque(int width, int height, const uint8_t* rgba, int pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

// A plain copy where the picture covers fully and is not faded; blending otherwise.
void ChooseBlend(SDL_Texture* texture, bool opaque, Uint8 alpha) {
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A solid colour is a plain fill: the software renderer blends a fill pixel by pixel even at
// full alpha, which gives the same pixels several times slower.
void ChooseFillBlend(SDL_Renderer* renderer, Uint8 alpha) {
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The output's own layout with an alpha channel in the bits it leaves over, so that SDL's
// software blitter finds red, green and blue where the output has them and takes its fast
// path; a 32-bit layout with alpha, ARGB8888, where the output has none to match.
Uint32 LayoutWithAlpha(Uint32 output) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_BYTESPERPIXEL(output) != 4 || !SDL_PixelFormatEnumToMasks(output, &bpp, &r, &g, &b, &a))
        return SDL_PIXELFORMAT_ARGB8888;
    const Uint32 alpha = ~(r | g | b);
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, r, g, b, alpha);
    if (format == SDL_PIXELFORMAT_UNKNOWN || !SDL_ISPIXELFORMAT_ALPHA(format))
        return SDL_PIXELFORMAT_ARGB8888;
    return format;
}

} // namespace

uint32_t SdlRenderBackend::ChooseTextureFormat() const {
    if (_software) return LayoutWithAlpha(OutputFormat());
    // An accelerated renderer samples whatever layout it is given: the pixels' own order is
    // uploaded as it is, without a conversion on the way.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) return SDL_PIXELFORMAT_RGBA32;
        }
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
                !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]))
                return info.texture_formats[i];
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* SdlRenderBackend::MakeTexture(int width, int height) {
    // The software renderer's textures are surfaces of their own: made streaming, they can be
    // written and read where they lie, so no other copy of the pixels is kept anywhere.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, _textureFormat,
                          _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are made at the size they are drawn, so few draws are scaled at all (a size still
    // being made, a zoom); the software renderer scales those linearly only through temporary
    // surfaces, made and freed for every blended draw, so it takes the nearest texel instead.
    SDL_SetTextureScaleMode(texture, _software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

namespace {

// RGBA bytes into a 32-bit layout given by its masks, in place of SDL_ConvertPixels, which makes
// and frees a blit map on every call: a label that changes would allocate each time.
bool ConvertRgba(int width, int height, const uint8_t* rgba, int pitch, Uint32 format, void* into,
                 int intoPitch) {
    int bpp = 0;
    Uint32 masks[4] = {0, 0, 0, 0};
    if (SDL_BYTESPERPIXEL(format) != 4 ||
        !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]))
        return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, into,
                                 intoPitch) == 0;
    int shifts[4];
    for (int c = 0; c < 4; ++c)
        shifts[c] = masks[c] ? __builtin_ctz(masks[c]) : -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(into) +
                                             static_cast<size_t>(y) * static_cast<size_t>(intoPitch));
        for (int x = 0; x < width; ++x, from += 4) {
            Uint32 packed = 0;
            for (int c = 0; c < 4; ++c) {
                if (shifts[c] >= 0) packed |= static_cast<Uint32>(from[c]) << shifts[c];
            }
            to[x] = packed;
        }
    }
    return true;
}

} // namespace

bool SdlRenderBackend::Fill(SDL_Texture* texture, int width, int height, const uint8_t* rgba, int pitch) {
    if (_software) {
        void* pixels = nullptr;
        int into = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &into) != 0) return false;
        const bool converted = ConvertRgba(width, height, rgba, pitch, _textureFormat, pixels, into);
        SDL_UnlockTexture(texture);
        return converted;
    }
    if (_textureFormat == SDL_PIXELFORMAT_RGBA32)
        return SDL_UpdateTexture(texture, nullptr, rgba, pitch) == 0;
    // A renderer without the pixels' own layout: converted through one temporary row block.
    std::vector<uint8_t> converted(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, _textureFormat,
                          converted.data(), width * 4) != 0)
        return false;
    return SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4) == 0;
}

BackendTexture SdlRenderBackend::Make(int width, int height, const uint8_t* rgba, int pitch) {
    SDL_Texture* texture = MakeTexture(width, height);
    if (!texture || !Fill(texture, width, height, rgba, pitch)) {
        Log::WarningF("A texture of ", width, " x ", height, " could not be made: ", SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return 0;
    }
    Texture t;
    t.texture = texture;
    t.width = width;
    t.height = height;
    t.opaque = IsOpaque(width, height, rgba, pitch);
    BackendTexture id = _next++;
    _textures[id] = t;
    return id;
}

SDL_Texture* SdlRenderBackend::Mirrored(Texture& t) {
    if (t.mirrored || !_software) return t.mirrored;
    SDL_Texture* flipped = MakeTexture(t.width, t.height);
    if (!flipped) return nullptr;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    if (SDL_LockTexture(t.texture, nullptr, &from, &fromPitch) != 0) {
        SDL_DestroyTexture(flipped);
        return nullptr;
    }
    if (SDL_LockTexture(flipped, nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(t.texture);
        SDL_DestroyTexture(flipped);
        return nullptr;
    }
    for (int y = 0; y < t.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) + y * fromPitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + y * toPitch);
        for (int x = 0; x < t.width; ++x)
            out[x] = row[t.width - 1 - x];
    }
    SDL_UnlockTexture(flipped);
    SDL_UnlockTexture(t.texture);
    t.mirrored = flipped;
    return t.mirrored;
}

BackendTexture SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    return Make(width, height, rgba, width * 4);
}

void SdlRenderBackend::UpdateTexture(BackendTexture texture, int width, int height, const uint8_t* rgba) {
    auto it = _textures.find(texture);
    if (it == _textures.end() || !rgba || width <= 0 || height <= 0) return;
    Texture& t = it->second;
    const bool opaque = IsOpaque(width, height, rgba, width * 4);
    if (t.width == width && t.height == height) {
        // The same texture takes the new pixels; a mirrored copy of the old ones is made again when asked
        // for.
        if (!Fill(t.texture, width, height, rgba, width * 4)) return;
        if (t.mirrored) SDL_DestroyTexture(t.mirrored);
        t.mirrored = nullptr;
        t.opaque = opaque;
        return;
    }
    // A new size: made again under the same id.
    SDL_Texture* made = MakeTexture(width, height);
    if (!made || !Fill(made, width, height, rgba, width * 4)) {
        if (made) SDL_DestroyTexture(made);
        return;
    }
    Release(t);
    t.texture = made;
    t.width = width;
    t.height = height;
    t.opaque = opaque;
}

BackendTexture SdlRenderBackend::LoadImage(const std::string& file, bool vector, int width, int height,
                                           glm::ivec2& madeSize) {
    std::string bytes, error;
    const FileLimit::Result read =
        FileLimit::Read(file, vector ? FileLimit::kSvg : FileLimit::kPng, bytes, error);
    if (read != FileLimit::Result::Read) {
        Log::WarningF("Picture ", file,
                      read == FileLimit::Result::TooLarge ? " " : " cannot be opened: ", error);
        return 0;
    }
    // The bytes decoded are the bytes checked: nothing larger than the bound reaches the decoder.
    if (!PictureHeader::Check(file, bytes, error)) {
        Log::WarningF("Picture ", file, " ", error);
        return 0;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = !rw      ? nullptr
                          : vector ? IMG_LoadSizedSVG_RW(rw, std::max(width, 1), std::max(height, 1))
                                   : IMG_Load_RW(rw, 0);
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        Log::WarningF("Picture ", file, " cannot be read: ", IMG_GetError());
        return 0;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::WarningF("Picture ", file, " could not be converted: ", SDL_GetError());
        return 0;
    }
    madeSize = {surface->w, surface->h};
    // The texture holds its own copy; the decoded surface goes at once.
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const BackendTexture made =
        Make(surface->w, surface->h, static_cast<const uint8_t*>(surface->pixels), surface->pitch);
    if (locked) SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return made;
}

size_t SdlRenderBackend::textureBytes() const {
    // Every layout textures are made in takes four bytes a pixel.
    size_t bytes = 0;
    for (const auto& [id, t] : _textures)
        bytes += static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4 * (t.mirrored ? 2 : 1);
    return bytes;
}

// Unknown ids are ignored, so destroying the same id twice does nothing the second time.
void SdlRenderBackend::DestroyTexture(BackendTexture texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    Release(it->second);
    _textures.erase(it);
}

// Tries in turn the offscreen surface's format, the window's format for a software renderer, and
// the first texture format the renderer lists; ARGB8888 is the last resort.
uint32_t SdlRenderBackend::OutputFormat() const {
    if (_surface) return _surface->format->format;
    if (_software) {
        if (SDL_Window* window = SDL_RenderGetWindow(_renderer)) {
            const Uint32 format = SDL_GetWindowPixelFormat(window);
            if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
        }
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.num_texture_formats > 0)
        return info.texture_formats[0];
    return SDL_PIXELFORMAT_ARGB8888;
}

// The target's id comes from the same counter as the pictures', so it can be drawn and destroyed
// like one. Returns 0 for an empty size, a renderer without target support or an SDL failure. No
// pixels are kept, so on the software renderer a mirrored draw of it goes through triangles.
BackendTexture SdlRenderBackend::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(_renderer)) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, OutputFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::WarningF("A render target of ", width, " x ", height, " could not be made: ", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Texture t;
    t.texture = texture;
    t.width = width;
    t.height = height;
    // Whatever is drawn into it is drawn over a full fill, so it always covers.
    t.opaque = true;
    const BackendTexture id = _next++;
    _textures[id] = t;
    return id;
}

bool SdlRenderBackend::SetRenderTarget(BackendTexture target) {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0, 0};
    if (target != 0) {
        auto it = _textures.find(target);
        if (it == _textures.end()) return false;
        texture = it->second.texture;
        size = {it->second.width, it->second.height};
    }
    if (SDL_SetRenderTarget(_renderer, texture) != 0) return false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    _targetSize = size;
    _clip = {0, 0, 0, 0};
    return true;
}

glm::vec4 SdlRenderBackend::DrawBounds() const {
    const glm::vec2 size = _targetSize.x > 0 ? glm::vec2(_targetSize) : glm::vec2(outputSize());
    if (_clip.z <= 0 || _clip.w <= 0) return {0, 0, size.x, size.y};
    const glm::vec2 lo = glm::clamp(glm::vec2(_clip.x, _clip.y), glm::vec2(0), size);
    const glm::vec2 hi = glm::clamp(glm::vec2(_clip.x + _clip.z, _clip.y + _clip.w), lo, size);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SdlRenderBackend::BeginFrame(const glm::vec4& clearColor) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip = {0, 0, 0, 0};
    SDL_Color c = ToColor(clearColor);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderBackend::BeginCoveredFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip = {0, 0, 0, 0};
}

void SdlRenderBackend::SetClip(const glm::vec4& rect) {
    if (rect.z <= 0 || rect.w <= 0) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clip = {0, 0, 0, 0};
        return;
    }
    SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
               static_cast<int>(std::lround(rect.z)), static_cast<int>(std::lround(rect.w))};
    SDL_RenderSetClipRect(_renderer, &r);
    _clip = {r.x, r.y, r.w, r.h};
}

// The rectangle is used as given, while an upright quad without a texture in DrawQuad is rounded
// to whole pixels.
void SdlRenderBackend::FillRect(const glm::vec4& rect, const glm::vec4& color) {
    SDL_Color c = ToColor(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    ChooseFillBlend(_renderer, c.a);
    SDL_FRect r{rect.x, rect.y, rect.z, rect.w};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlRenderBackend::DrawQuad(BackendTexture texture, const glm::vec2 (&q)[4], const glm::vec4& uvIn,
                                const glm::vec4& color) {
    Texture* tex = nullptr;
    if (texture != 0) {
        auto it = _textures.find(texture);
        if (it == _textures.end()) return;
        tex = &it->second;
    }
    const SDL_Color c = ToColor(color);
    // Read the quad as a rectangle: its size, its turn, and whether it is mirrored.
    const glm::vec2 e1 = q[1] - q[0], e2 = q[3] - q[0];
    const float w = glm::length(e1), h = glm::length(e2);
    const bool rectangle = w > 0 && h > 0 && std::fabs(glm::dot(e1, e2)) < 1e-3f * w * h &&
                           glm::length(q[2] - (q[0] + e1 + e2)) < 1e-2f;
    glm::vec4 uv = uvIn;
    bool flipH = false, flipV = false;
    if (uv.x > uv.z) {
        std::swap(uv.x, uv.z);
        flipH = !flipH;
    }
    if (uv.y > uv.w) {
        std::swap(uv.y, uv.w);
        flipV = !flipV;
    }
    float angle = 0;
    if (rectangle) {
        const bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
        const glm::vec2 across = mirrored ? -e1 : e1;
        if (mirrored) flipH = !flipH;
        angle = glm::degrees(std::atan2(across.y, across.x));
    }
    const bool upright = rectangle && std::fabs(angle) < 1e-2f;
    const glm::vec2 lo = glm::min(glm::min(q[0], q[1]), glm::min(q[2], q[3]));
    const glm::vec2 hi = glm::max(glm::max(q[0], q[1]), glm::max(q[2], q[3]));

    if (!tex) {
        if (upright) {
            const float x0 = std::round(lo.x), y0 = std::round(lo.y);
            SDL_FRect dst{x0, y0, std::round(hi.x) - x0, std::round(hi.y) - y0};
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            ChooseFillBlend(_renderer, c.a);
            SDL_RenderFillRectF(_renderer, &dst);
            return;
        }
    } else {
        const float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
        SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                     std::max(static_cast<int>(std::lround((uv.z - uv.x) * tw)), 1),
                     std::max(static_cast<int>(std::lround((uv.w - uv.y) * th)), 1)};
        SDL_Texture* picture = tex->texture;
        if (upright && (_software || (!flipH && !flipV))) {
            // Whole pixels, so pieces laid edge to edge meet without a gap; a picture within
            // a pixel or so of its drawn size is copied at its own size, pixel for pixel.
            const float x0 = std::round(lo.x), y0 = std::round(lo.y);
            SDL_FRect dst{x0, y0, std::round(hi.x) - x0, std::round(hi.y) - y0};
            if (std::fabs(dst.w - static_cast<float>(src.w)) <= 1.5f &&
                std::fabs(dst.h - static_cast<float>(src.h)) <= 1.5f) {
                dst.w = static_cast<float>(src.w);
                dst.h = static_cast<float>(src.h);
            } else {
                // Scaled: only the part that shows, so nothing scales what is off the screen.
                glm::ivec4 texels{src.x, src.y, src.w, src.h};
                glm::vec4 pixels{dst.x, dst.y, dst.w, dst.h};
                if (!ScaledCopyClip::Apply(texels, pixels, {flipH, flipV}, DrawBounds())) return;
                src = {texels.x, texels.y, texels.z, texels.w};
                dst = {pixels.x, pixels.y, pixels.z, pixels.w};
            }
            if (flipH && !flipV && _software) {
                // The software renderer mirrors slowly; draw a mirrored copy instead.
                if (SDL_Texture* m = Mirrored(*tex)) {
                    picture = m;
                    src.x = tex->width - src.x - src.w;
                    flipH = false;
                }
            }
            const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
            if (!flipH && !flipV && tinted && !(tex->opaque && c.a == 255) &&
                BlendTinted(picture, src, dst, c))
                return;
            SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(picture, c.a);
            ChooseBlend(picture, tex->opaque, c.a);
            if (!flipH && !flipV) {
                SDL_RenderCopyF(_renderer, picture, &src, &dst);
            } else {
                // What SDL makes of two upright triangles anyway, but of the part that shows.
                const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(_renderer, picture, &src, &dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            return;
        }
        if (rectangle && !_software) {
            const glm::vec2 centre = (q[0] + q[2]) * 0.5f;
            SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
            const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
            SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(picture, c.a);
            ChooseBlend(picture, tex->opaque, c.a);
            SDL_RenderCopyExF(_renderer, picture, &src, &dst, angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            return;
        }
    }
    // Turned on the software renderer, or sheared: two textured triangles.
    const float us[4] = {uvIn.x, uvIn.z, uvIn.z, uvIn.x};
    const float vs[4] = {uvIn.y, uvIn.y, uvIn.w, uvIn.w};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {q[i].x, q[i].y};
        v[i].color = c;
        v[i].tex_coord = {us[i], vs[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (tex) {
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        // Triangles blend at their edges, whatever the picture.
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    }
    if (!tex) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, tex ? tex->texture : nullptr, v, 4, kIndices, 6);
}

SDL_Surface* SdlRenderBackend::OutputSurface() const {
    if (_surface) return _surface;
    // The software renderer of a window draws into the window's own surface.
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool SdlRenderBackend::BlendTinted(SDL_Texture* picture, const SDL_Rect& src, const SDL_FRect& to,
                                   SDL_Color c) {
    // Only the case SDL would serve with its slow loop: an unscaled blended copy into the output.
    if (!_tintedBlend || _targetSize.x > 0 || to.w != static_cast<float>(src.w) ||
        to.h != static_cast<float>(src.h))
        return false;
    SDL_Surface* out = OutputSurface();
    if (!out || SDL_MUSTLOCK(out) || glm::ivec2(out->w, out->h) != outputSize()) return false;
    const Uint32 layout = out->format->format;
    if (layout != SDL_PIXELFORMAT_ARGB8888 && layout != SDL_PIXELFORMAT_RGB888) return false;
    // Cut to the clip and the output, as SDL cuts a copy.
    const glm::vec4 bounds = DrawBounds();
    const int x0 = std::max(static_cast<int>(to.x), static_cast<int>(bounds.x));
    const int y0 = std::max(static_cast<int>(to.y), static_cast<int>(bounds.y));
    const int x1 = std::min(static_cast<int>(to.x) + src.w, static_cast<int>(bounds.x + bounds.z));
    const int y1 = std::min(static_cast<int>(to.y) + src.h, static_cast<int>(bounds.y + bounds.w));
    if (x1 <= x0 || y1 <= y0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) return false;
    // Whatever SDL still holds of earlier draws lands first.
    SDL_RenderFlush(_renderer);
    const auto* from = reinterpret_cast<const uint32_t*>(
                           static_cast<const uint8_t*>(pixels) +
                           static_cast<ptrdiff_t>(src.y + y0 - static_cast<int>(to.y)) * pitch) +
                       (src.x + x0 - static_cast<int>(to.x));
    auto* into = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                             static_cast<ptrdiff_t>(y0) * out->pitch) +
                 x0;
    TintedBlend::Blend(from, pitch, into, out->pitch, x1 - x0, y1 - y0, {c.r, c.g, c.b, c.a},
                       layout == SDL_PIXELFORMAT_ARGB8888);
    SDL_UnlockTexture(picture);
    return true;
}

void SdlRenderBackend::EndFrame() {
    SDL_RenderPresent(_renderer);
}

bool SdlRenderBackend::ReadPixels(uint8_t* rgba) {
    const glm::ivec2 size = outputSize();
    if (_surface) {
        return SDL_ConvertPixels(size.x, size.y, _surface->format->format, _surface->pixels, _surface->pitch,
                                 SDL_PIXELFORMAT_RGBA32, rgba, size.x * 4) == 0;
    }
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba, size.x * 4) == 0;
}

bool SdlRenderBackend::SavePng(const std::string& path) {
    SDL_Surface* frame = _surface;
    SDL_Surface* read = nullptr;
    if (!frame) {
        // A window's renderer: read its pixels back first.
        glm::ivec2 size = outputSize();
        read = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (!read || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels,
                                          read->pitch) != 0) {
            Log::WarningF("The frame could not be read back: ", SDL_GetError());
            if (read) SDL_FreeSurface(read);
            return false;
        }
        frame = read;
    }
    // Made whole in memory first: SDL_image does not tell a write that failed, the file does.
    std::vector<unsigned char> png;
    SDL_RWops* stream = AppendingStream(png);
    bool ok = stream && IMG_SavePNG_RW(frame, stream, 1) == 0;
    if (read) SDL_FreeSurface(read);
    if (!ok) {
        Log::WarningF("Screenshot ", path, " could not be made: ", IMG_GetError());
        return false;
    }
    OutputFile out;
    ok = out.Open(path) && out.Write(png.data(), png.size());
    ok = out.Close() && ok;
    if (!ok) Log::WarningF("Screenshot ", path, " could not be written (", out.error(), ")");
    return ok;
}

} // namespace engine
