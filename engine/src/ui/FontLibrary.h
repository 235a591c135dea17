#pragma once
#include "engine/ui/Text.h"
#include "engine/ui/UiBitmap.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {
class Resources;
}

namespace engine::ui {

// TrueType fonts by name and pixel size, and text rendered with them. A font
// "Name" is looked for as "<asset root>/Fonts/Name.ttf", then in the system's font
// folder the build found (Debian's fonts-dejavu-core); a name found in neither
// falls back to the default font, with one warning.
class FontLibrary {
public:
    explicit FontLibrary(const Resources& resources);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Renders white text with coverage in alpha into `out`. Returns false (and clears `out`)
    // for empty text or when no font can be used.
    bool Render(std::string_view font, int pixelSize, std::string_view text, int wrapWidth, TextAnchor alignment,
                UiBitmap& out);
    // The path the font name is loaded from, or empty.
    std::string PathOf(std::string_view font) const;
    bool ready() const { return _ready; }

private:
    TTF_Font* Get(std::string_view font, int pixelSize);
    // Null, with one warning per path, when the file cannot be opened as a font or is larger
    // than a font may be (FileLimit::kFont).
    TTF_Font* Open(const std::string& path, int pixelSize);

    std::string Folder() const;
    const Resources& _resources;
    bool _ready = false;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string, std::less<>> _warned;
    std::string _scratch;
};

} // namespace engine::ui
