// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontLibrary.h"

#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Utf8.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#ifndef LL_SYSTEM_FONT_DIR
// Turns strings into white bitmaps whose alpha holds the glyphs' coverage, opening fonts on demand
// and keeping them by name and pixel size until the destructor. Render gets the font, then
// NeedsRuns chooses the path: one wrapped SDL_ttf call, or RenderRuns, which breaks the lines
// itself, splits them into runs and blits each one. Prepare and Unprepare bracket every run that
// is measured or drawn, because direction and script are state on the shared font. The scratch
// strings, runs and lines are members that each call overwrites, so two calls on one object must
// not overlap.
#define LL_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
#ifndef LL_FALLBACK_FONT_DIR
#define LL_FALLBACK_FONT_DIR "/usr/share/fonts/truetype/ancient-scripts"
#endif

namespace engine::ui {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Copies a rendered run's coverage into the bitmap at (x, y), white, keeping the larger
// coverage where two runs touch; what lies outside the bitmap is cut off.
void Blit(const SDL_Surface* from, UiBitmap& to, int x, int y) {
    const SDL_PixelFormat* layout = from->format;
    // The coverage is read as 32-bit pixels below, so a surface of any other depth draws nothing.
    if (layout->BytesPerPixel != 4) return;
    for (int row = 0; row < from->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= to.height()) continue;
        // Rows are stepped by the pitch in bytes, which can be more than the width times four.
        const auto* line =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(from->pixels) +
                                            static_cast<size_t>(row) * static_cast<size_t>(from->pitch));
        for (int column = 0; column < from->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= to.width()) continue;
            // A surface without an alpha mask counts as fully covered.
            const auto a = layout->Amask
                               ? static_cast<uint8_t>((line[column] & layout->Amask) >> layout->Ashift)
                               : uint8_t{255};
            // The bitmap has four bytes a pixel and no padding: at width 10, pixel (3, 2) starts
            // at byte (2 * 10 + 3) * 4 = 92.
            uint8_t* p =
                to.pixels() +
                (static_cast<size_t>(ty) * static_cast<size_t>(to.width()) + static_cast<size_t>(tx)) * 4;
            // Only alpha is written; RenderRuns has already filled the color bytes with white.
            p[3] = std::max(p[3], a);
        }
    }
}

// Where a line of that width starts in a bitmap of that width, by the label's alignment.
int LineStart(TextAnchor alignment, int lineWidth, int width) {
    const int column = static_cast<int>(alignment) % 3;
    return column == 0 ? 0 : (column == 1 ? (width - lineWidth) / 2 : width - lineWidth);
}

} // namespace

// Which of the two fonts draws a character: the main one when it has it (or when neither has it,
// so its box marks what is missing), else the fallback.
class FontLibrary::Coverage final : public TextRuns::Fonts {
public:
    Coverage(TTF_Font* main, TTF_Font* fallback) : _main(main), _fallback(fallback) {}
    int FontFor(uint32_t code) const override {
        // The result is an index, 0 for the main font and 1 for the fallback, which the runs carry
        // on. ASCII goes to the main font without a lookup.
        if (!_fallback || code < 0x80 || TTF_GlyphIsProvided32(_main, code)) return 0;
        return TTF_GlyphIsProvided32(_fallback, code) ? 1 : 0;
    }

private:
    TTF_Font* _main;
    TTF_Font* _fallback;
};

FontLibrary::FontLibrary(const Resources& resources) : _resources(resources) {
    if (TTF_Init() == 0) {
        // Remembered so that TTF_Quit runs only for a start that succeeded, and so that Get
        // refuses to open fonts otherwise.
        _ready = true;
    } else {
        Log::WarningF("Text cannot be drawn: the font library did not start (", TTF_GetError(), ")");
    }
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while the library is still running, so this comes before TTF_Quit.
    // Null entries are remembered failures.
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    _fonts.clear();
    if (_ready) TTF_Quit();
}

std::string FontLibrary::Folder() const {
    return _resources.assetRoot() + "/Fonts";
}

std::string FontLibrary::PathOf(std::string_view font) const {
    std::error_code ec;
    // The asset folder is searched first, so a font there wins over a system font of the same
    // name.
    for (const std::string& folder : {Folder(), std::string(LL_SYSTEM_FONT_DIR)}) {
        if (folder.empty()) continue;
        std::string path = folder + "/" + std::string(font) + ".ttf";
        // With the error code passed in, a folder that cannot be read counts as not found instead
        // of throwing.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

TTF_Font* FontLibrary::Open(const std::string& path, int pixelSize) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        // The insert succeeds only the first time a path is seen, which limits it to one warning.
        if (_warned.insert(path).second) Log::WarningF("Font ", path, " cannot be read: ", SDL_GetError());
        return nullptr;
    }
    // The font library reads what it needs as it goes, from this file and no further than the size
    // it was opened at; a font past the limit is not opened at all.
    const Sint64 size = SDL_RWsize(file);
    if (size > static_cast<Sint64>(FileLimit::kFont)) {
        // SDL_ttf has not taken the stream yet, so it has to be closed here.
        SDL_RWclose(file);
        if (_warned.insert(path).second)
            Log::WarningF("Font ", path, " ",
                          FileLimit::TooLarge(static_cast<uint64_t>(size), FileLimit::kFont),
                          "; its text is not drawn");
        return nullptr;
    }
    // The 1 hands the stream over to SDL_ttf, which closes it with the font or when opening fails;
    // closing it here as well would free it twice.
    TTF_Font* opened = TTF_OpenFontRW(file, 1, pixelSize);
    if (!opened && _warned.insert(path).second)
        Log::WarningF("Font ", path, " cannot be read: ", TTF_GetError());
    return opened;
}

TTF_Font* FontLibrary::Get(std::string_view font, int pixelSize) {
    if (!_ready || pixelSize <= 0) return nullptr;
    // Compared field by field, so a hit builds no string. A null found here is returned as it is,
    // and a font that failed to open is not tried again at this size.
    for (auto& [key, f] : _fonts) {
        if (key.second == pixelSize && key.first == font) return f;
    }
    std::string path = PathOf(font);
    if (path.empty()) {
        // The default font's own name does not enter this branch, which ends the recursion after
        // one step. The missing name gets no entry in _fonts, so its folders are searched again on
        // the next request.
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
        // The null entry ends later requests at this size in the scan above.
        _fonts[{std::string(font), pixelSize}] = nullptr;
        return nullptr;
    }
    TTF_Font* opened = Open(path, pixelSize);
    // Stored even when null, for the same reason.
    _fonts[{std::string(font), pixelSize}] = opened;
    // HarfBuzz support belongs to the library and not to a font, so the first font that opens
    // answers for all of them.
    if (opened && !_shapingKnown) {
        // SDL_ttf takes a direction and a script only when it was built with HarfBuzz.
        _shapingKnown = true;
        // Both calls fail without HarfBuzz. When they succeed, they leave the font in the same
        // neutral state that Unprepare restores; "Zzzz" is the ISO 15924 code for an unknown
        // script.
        _shaping = TTF_SetFontDirection(opened, TTF_DIRECTION_LTR) == 0 &&
                   TTF_SetFontScriptName(opened, "Zzzz") == 0;
        if (!_shaping)
            Log::Info(
                "Text is not shaped (SDL_ttf was built without HarfBuzz): right-to-left words are drawn "
                "reversed, their letters unjoined");
    }
    return opened;
}

TTF_Font* FontLibrary::Fallback(int pixelSize) {
    // The fallback shares _fonts with the named fonts, under its own name and one entry for each
    // size.
    const std::pair<std::string, int> key{kFallbackFont, pixelSize};
    for (auto& [k, f] : _fonts) {
        if (k == key) return f;
    }
    std::string path;
    std::error_code ec;
    // The asset folder comes first as in PathOf, but the system folder is a different one.
    for (const std::string& folder : {Folder(), std::string(LL_FALLBACK_FONT_DIR)}) {
        const std::string candidate = folder + "/" + kFallbackFont + ".ttf";
        if (std::filesystem::is_regular_file(candidate, ec)) {
            path = candidate;
            break;
        }
    }
    TTF_Font* opened = path.empty() ? nullptr : Open(path, pixelSize);
    if (!opened && !_toldNoFallback) {
        _toldNoFallback = true;
        Log::WarningF("The fallback font ", kFallbackFont, ".ttf is not in ", Folder(), " or ",
                      LL_FALLBACK_FONT_DIR,
                      "; symbols the interface's font lacks are drawn as boxes (install fonts-symbola)");
    }
    // A failure is stored too, so the folders are not searched again for this size.
    _fonts[key] = opened;
    return opened;
}

bool FontLibrary::NeedsRuns(TTF_Font* main, int pixelSize, std::string_view text) {
    // The first pass looks for a right-to-left letter and notes whether any glyph is missing. The
    // fallback is opened only after that, so text the main font covers does not load it.
    bool missing = false;
    for (size_t at = 0; at < text.size();) {
        uint32_t c = 0;
        const size_t length = Utf8::Decode(text, at, c);
        // A length of zero would keep the loop in place, so the text is left to the ordinary path.
        // The second pass needs no such test, as it is reached only when the whole text has been
        // decoded once.
        if (length == 0) return false;
        at += length;
        const TextRuns::Kind kind = TextRuns::KindOf(c);
        if (kind == TextRuns::Kind::Right) return true;
        // A mark the main font lacks does not by itself lead to the second pass.
        if (c >= 0x80 && kind != TextRuns::Kind::Mark && !TTF_GlyphIsProvided32(main, c)) missing = true;
    }
    if (!missing) return false;
    TTF_Font* fallback = Fallback(pixelSize);
    if (!fallback) return false;
    // A missing glyph is not enough: if the fallback lacks it too, runs would only draw the same
    // box.
    const Coverage fonts(main, fallback);
    for (size_t at = 0; at < text.size();) {
        uint32_t c = 0;
        at += Utf8::Decode(text, at, c);
        if (fonts.FontFor(c) == 1) return true;
    }
    return false;
}

void FontLibrary::Prepare(TTF_Font* font, const TextRun& run, std::string_view line) {
    // Copied because SDL_ttf needs a terminated string and the run is a slice of the line.
    _runText.assign(line.substr(run.begin, run.end - run.begin));
    if (_shaping) {
        TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, run.script);
        return;
    }
    if (!run.rightToLeft) return;
    // Unshaped, a right-to-left run is its characters turned round, each keeping its marks after it.
    std::string turned;
    turned.reserve(_runText.size());
    size_t end = _runText.size();
    // Works from the end, moving one letter with its marks at a time. For letters A, B and C with
    // a mark m on B, "A B m C" gives C, then "B m", then A, so the result is "C B m A".
    while (end > 0) {
        size_t start = end;
        // Back to the start of the last character, then over the marks before it to their letter.
        while (true) {
            do {
                // UTF-8 continuation bytes have 10 as their top bits, so this stops on the first
                // byte of the character, after three steps for a three-byte one.
                --start;
            } while (start > 0 && (static_cast<unsigned char>(_runText[start]) & 0xC0) == 0x80);
            uint32_t c = 0;
            Utf8::Decode(_runText, start, c);
            // The test for zero ends the walk when the run opens with a mark, before start could
            // wrap around.
            if (start == 0 || TextRuns::KindOf(c) != TextRuns::Kind::Mark) break;
        }
        turned.append(_runText, start, end - start);
        end = start;
    }
    _runText.swap(turned);
}

void FontLibrary::Unprepare(TTF_Font* font) {
    // Without shaping, Prepare changes only _runText, so the font has nothing to restore.
    if (!_shaping) return;
    // The font is shared with the one-call path in Render, which sets no direction and would
    // otherwise inherit the last run's.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, "Zzzz");
}

int FontLibrary::LineWidth(TTF_Font* main, int pixelSize, std::string_view line) {
    const Coverage fonts(main, Fallback(pixelSize));
    // Split and prepared just as RenderRuns does when drawing, so the width measured fits what is
    // drawn. This overwrites _runs and _runText but leaves _lines alone, which RenderRuns is
    // filling while it calls here.
    TextRuns::Split(line, fonts, _runScratch, _runs);
    int width = 0;
    for (const TextRun& run : _runs) {
        TTF_Font* font = run.font == 1 ? Fallback(pixelSize) : main;
        Prepare(font, run, line);
        int w = 0;
        int h = 0;
        // A run that cannot be measured adds no width.
        if (TTF_SizeUTF8(font, _runText.c_str(), &w, &h) == 0) width += w;
        Unprepare(font);
    }
    return width;
}

bool FontLibrary::RenderRuns(TTF_Font* main, int pixelSize, std::string_view text, int wrapWidth,
                             TextAnchor alignment, UiBitmap& out) {
    const auto trimmed = [](std::string_view v) {
        while (!v.empty() && v.back() == ' ')
            v.remove_suffix(1);
        return v;
    };
    // Lines break at every line break, and where wrapping asks at the last space that fits.
    _lines.clear();
    size_t from = 0;
    // The comparison includes the size, so "a" followed by a line break gives two lines, the
    // second one empty. It also means that _lines has at least one entry, which the height below
    // relies on.
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view paragraph = text.substr(from, end - from);
        if (wrapWidth <= 0) {
            _lines.push_back(paragraph);
        } else {
            // The line begins at start, fit is where the word after the last usable break begins,
            // and at is where the next space is searched. With room for five characters, "aa bb
            // cc" sets fit to 3, then 6; the whole text is too wide, so "aa bb" is stored and "cc"
            // starts the next line.
            size_t start = 0;
            size_t fit = std::string_view::npos;
            size_t at = 0;
            while (true) {
                const size_t space = paragraph.find(' ', at);
                const size_t wordEnd = space == std::string_view::npos ? paragraph.size() : space;
                const std::string_view candidate = trimmed(paragraph.substr(start, wordEnd - start));
                // The first word of a line is not measured, since fit is unset then. A word wider
                // than the limit thus gets a line of its own, uncut, and the loop always moves on.
                if (fit != std::string_view::npos && LineWidth(main, pixelSize, candidate) > wrapWidth) {
                    _lines.push_back(trimmed(paragraph.substr(start, fit - start)));
                    start = fit;
                    fit = std::string_view::npos;
                    continue;
                }
                const size_t next = space == std::string_view::npos ? std::string_view::npos
                                                                    : paragraph.find_first_not_of(' ', space);
                // No further word follows, only the end or trailing spaces, which the candidate
                // has already lost.
                if (next == std::string_view::npos) {
                    _lines.push_back(candidate);
                    break;
                }
                fit = next;
                at = next;
            }
        }
        // Steps over the line break; at the end of the text it passes the size and ends the loop.
        from = end + 1;
    }
    int width = 0;
    std::vector<int> widths;
    widths.reserve(_lines.size());
    for (std::string_view line : _lines) {
        // Every line is measured before drawing, because centering and right alignment need the
        // widest one.
        widths.push_back(LineWidth(main, pixelSize, line));
        width = std::max(width, widths.back());
    }
    const int lineSkip = TTF_FontLineSkip(main);
    // The last line needs only the font's height: three lines of height 20 with a skip of 24 take
    // 20 + 2 * 24 = 68.
    const int height = TTF_FontHeight(main) + static_cast<int>(_lines.size() - 1) * lineSkip;
    if (width <= 0 || height <= 0) {
        out.Resize(0, 0);
        return false;
    }
    out.Resize(width, height);
    // White, with no coverage yet.
    uint8_t* p = out.pixels();
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i, p += 4) {
        p[0] = p[1] = p[2] = 255;
        p[3] = 0;
    }
    TTF_Font* fallback = Fallback(pixelSize);
    const Coverage fonts(main, fallback);
    for (size_t l = 0; l < _lines.size(); ++l) {
        const std::string_view line = _lines[l];
        // Split again, as _runs still holds the line that was measured last.
        TextRuns::Split(line, fonts, _runScratch, _runs);
        int x = LineStart(alignment, widths[l], width);
        const int top = static_cast<int>(l) * lineSkip;
        for (const TextRun& run : _runs) {
            TTF_Font* font = run.font == 1 && fallback ? fallback : main;
            Prepare(font, run, line);
            SDL_Surface* rendered =
                _runText.empty() ? nullptr : TTF_RenderUTF8_Blended(font, _runText.c_str(), kWhite);
            // Done before the null test, so a run that failed to render leaves the font reset as
            // well.
            Unprepare(font);
            if (!rendered) continue;
            const bool locked = SDL_MUSTLOCK(rendered) && SDL_LockSurface(rendered) == 0;
            // On the main font's baseline, whatever the fallback's own ascent.
            Blit(rendered, out, x, top + TTF_FontAscent(main) - TTF_FontAscent(font));
            if (locked) SDL_UnlockSurface(rendered);
            // Has to be read before the surface is freed.
            x += rendered->w;
            SDL_FreeSurface(rendered);
        }
    }
    return true;
}

bool FontLibrary::Render(std::string_view font, int pixelSize, std::string_view text, int wrapWidth,
                         TextAnchor alignment, UiBitmap& out) {
    // Empty text asks for no font, so it neither opens one nor warns about one.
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
    // The alignment stays on the cached font, so it is set on every call in case another text left
    // a different one. RenderRuns does not use it and places its lines with LineStart.
    TTF_SetFontWrappedAlign(f, align);
    if (NeedsRuns(f, pixelSize, text)) return RenderRuns(f, pixelSize, text, wrapWidth, alignment, out);
    // SDL_ttf needs a terminated string, which a view does not promise.
    _scratch.assign(text);
    // A wrap length of 0 makes SDL_ttf break at line breaks only.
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
    // Kept as a flag instead of returning here, so that the surface is unlocked and freed on both
    // outcomes.
    const bool readable = layout->BytesPerPixel == 4;
    if (readable) {
        uint8_t* to = out.pixels();
        for (int y = 0; y < rendered->h; ++y) {
            const auto* from = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(rendered->pixels) +
                                                               static_cast<size_t>(y) *
                                                                   static_cast<size_t>(rendered->pitch));
            // The target pointer runs on across rows because the bitmap has no padding, while the
            // source starts again from the pitch.
            for (int x = 0; x < rendered->w; ++x, to += 4) {
                const Uint32 p = from[x];
                to[0] = static_cast<uint8_t>((p & layout->Rmask) >> layout->Rshift);
                to[1] = static_cast<uint8_t>((p & layout->Gmask) >> layout->Gshift);
                to[2] = static_cast<uint8_t>((p & layout->Bmask) >> layout->Bshift);
                to[3] = layout->Amask ? static_cast<uint8_t>((p & layout->Amask) >> layout->Ashift)
                                      : uint8_t{255};
            }
        }
    }
    if (locked) SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    if (!readable) {
        // The bitmap was sized but not filled, so it is emptied before reporting failure.
        out.Resize(0, 0);
        return false;
    }
    return true;
}

} // namespace engine::ui
