// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TextRuns.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBitmap.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {
class Resources;
}

namespace engine::ui {

// TrueType fonts by name and pixel size, and text rendered with them. A font
// "Name" is looked for as "<asset root>/Fonts/Name.ttf", then in the system's font
// folder the build found (Debian's fonts-dejavu-core); a name found in neither
// falls back to the default font, with one warning.
//
// Text is shaped by SDL_ttf's HarfBuzz: a line with right-to-left letters (Hebrew, Arabic) is
// cut into runs of one direction and script (TextRuns), each shaped in its direction, so it
// reads from the right and its letters join; a character the font lacks is drawn from the
// fallback font (Symbola, Debian's fonts-symbola) when that has it. Text of one direction
// that the font covers is rendered by SDL_ttf in one go, wrapped by it, as it always was.
class FontLibrary {
public:
    static constexpr const char* kFallbackFont = "Symbola_hint";

    explicit FontLibrary(const Resources& resources);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Renders white text with coverage in alpha into `out`. Returns false (and clears `out`)
    // for empty text or when no font can be used.
    bool Render(std::string_view font, int pixelSize, std::string_view text, int wrapWidth,
                TextAnchor alignment, UiBitmap& out);
    // The path the font name is loaded from, or empty.
    std::string PathOf(std::string_view font) const;
    bool ready() const { return _ready; }

    // Whether SDL_ttf shapes text (it was built with HarfBuzz); known once a font has opened.
    bool shaping() const { return _shaping; }

private:
    class Coverage;
    TTF_Font* Get(std::string_view font, int pixelSize);
    // The fallback font at that size, or null (one warning, the first time a text needs it).
    TTF_Font* Fallback(int pixelSize);
    // Whether the text needs runs: a right-to-left letter, or a character only the fallback has.
    bool NeedsRuns(TTF_Font* main, int pixelSize, std::string_view text);
    bool RenderRuns(TTF_Font* main, int pixelSize, std::string_view text, int wrapWidth, TextAnchor alignment,
                    UiBitmap& out);
    // The width of one line drawn in runs.
    int LineWidth(TTF_Font* main, int pixelSize, std::string_view line);
    // Sets the font's direction and script for one run; the text it renders is in `_runText`.
    void Prepare(TTF_Font* font, const TextRun& run, std::string_view line);
    void Unprepare(TTF_Font* font);
    // Null, with one warning per path, when the file cannot be opened as a font or is larger
    // than a font may be (FileLimit::kFont).
    TTF_Font* Open(const std::string& path, int pixelSize);

    std::string Folder() const;
    const Resources& _resources;
    bool _ready = false;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string, std::less<>> _warned;
    std::string _scratch;
    std::string _runText;
    bool _shaping = false;
    bool _shapingKnown = false;
    bool _toldNoFallback = false;
    TextRuns::Scratch _runScratch;
    std::vector<TextRun> _runs;
    std::vector<std::string_view> _lines;
};

} // namespace engine::ui
