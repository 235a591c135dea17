#include "FontLibrary.h"

#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>

#ifndef LL_SYSTEM_FONT_DIR
#define LL_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine::ui {

FontLibrary::FontLibrary(const Resources& resources) : _resources(resources) {
    if (TTF_Init() == 0) {
        _ready = true;
    } else {
        Log::WarningF("Text cannot be drawn: the font library did not start (", TTF_GetError(), ")");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    _fonts.clear();
    if (_ready) TTF_Quit();
}

std::string FontLibrary::Folder() const { return _resources.assetRoot() + "/Fonts"; }

std::string FontLibrary::PathOf(std::string_view font) const {
    std::error_code ec;
    for (const std::string& folder : {Folder(), std::string(LL_SYSTEM_FONT_DIR)}) {
        if (folder.empty()) continue;
        std::string path = folder + "/" + std::string(font) + ".ttf";
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

TTF_Font* FontLibrary::Open(const std::string& path, int pixelSize) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        if (_warned.insert(path).second) Log::WarningF("Font ", path, " cannot be read: ", SDL_GetError());
        return nullptr;
    }
    // The font library reads what it needs as it goes, from this file and no further than the size
    // it was opened at; a font past the limit is not opened at all.
    const Sint64 size = SDL_RWsize(file);
    if (size > static_cast<Sint64>(FileLimit::kFont)) {
        SDL_RWclose(file);
        if (_warned.insert(path).second)
            Log::WarningF("Font ", path, " ",
                          FileLimit::TooLarge(static_cast<uint64_t>(size), FileLimit::kFont),
                          "; its text is not drawn");
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFontRW(file, 1, pixelSize);
    if (!opened && _warned.insert(path).second) Log::WarningF("Font ", path, " cannot be read: ", TTF_GetError());
    return opened;
}

TTF_Font* FontLibrary::Get(std::string_view font, int pixelSize) {
    if (!_ready || pixelSize <= 0) return nullptr;
    for (auto& [key, f] : _fonts) {
        if (key.second == pixelSize && key.first == font) return f;
    }
    std::string path = PathOf(font);
    if (path.empty()) {
        if (font != Text::kDefaultFont) {
            if (_warned.insert(std::string(font)).second) {
                Log::WarningF("Font \"", font, "\" is not in ", Folder(), " or ", LL_SYSTEM_FONT_DIR,
                              "; the default font is used");
            }
            return Get(Text::kDefaultFont, pixelSize);
        }
        if (_warned.insert(std::string(font)).second) {
            Log::WarningF("The default font ", Text::kDefaultFont, ".ttf is not in ", Folder(), " or ",
                          LL_SYSTEM_FONT_DIR, "; text is not drawn (install fonts-dejavu-core)");
        }
        _fonts[{std::string(font), pixelSize}] = nullptr;
        return nullptr;
    }
    TTF_Font* opened = Open(path, pixelSize);
    _fonts[{std::string(font), pixelSize}] = opened;
    return opened;
}

bool FontLibrary::Render(std::string_view font, int pixelSize, std::string_view text, int wrapWidth,
                         TextAnchor alignment, UiBitmap& out) {
    TTF_Font* f = text.empty() ? nullptr : Get(font, pixelSize);
    if (!f) {
        out.Resize(0, 0);
        return false;
    }
    int align = TTF_WRAPPED_ALIGN_LEFT;
    switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        align = TTF_WRAPPED_ALIGN_CENTER;
        break;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        align = TTF_WRAPPED_ALIGN_RIGHT;
        break;
    default:
        break;
    }
    TTF_SetFontWrappedAlign(f, align);
    _scratch.assign(text);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(f, _scratch.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (!rendered) {
        out.Resize(0, 0);
        return false;
    }
    // Converted straight into the bitmap, whose buffer is kept: no surface in between.
    out.Resize(rendered->w, rendered->h);
    const bool locked = SDL_MUSTLOCK(rendered) && SDL_LockSurface(rendered) == 0;
    // SDL_ttf renders in ARGB8888; read by the surface's own masks all the same. SDL_ConvertPixels
    // would make and free a blit map on every call.
    const SDL_PixelFormat* layout = rendered->format;
    const bool readable = layout->BytesPerPixel == 4;
    if (readable) {
        uint8_t* to = out.pixels();
        for (int y = 0; y < rendered->h; ++y) {
            const auto* from = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(rendered->pixels) +
                                                               static_cast<size_t>(y) * static_cast<size_t>(rendered->pitch));
            for (int x = 0; x < rendered->w; ++x, to += 4) {
                const Uint32 p = from[x];
                to[0] = static_cast<uint8_t>((p & layout->Rmask) >> layout->Rshift);
                to[1] = static_cast<uint8_t>((p & layout->Gmask) >> layout->Gshift);
                to[2] = static_cast<uint8_t>((p & layout->Bmask) >> layout->Bshift);
                to[3] = layout->Amask ? static_cast<uint8_t>((p & layout->Amask) >> layout->Ashift) : uint8_t{255};
            }
        }
    }
    if (locked) SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    if (!readable) {
        out.Resize(0, 0);
        return false;
    }
    return true;
}

} // namespace engine::ui
