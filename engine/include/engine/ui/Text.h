// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/TextureId.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBitmap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class RenderSystem;
}

namespace engine::ui {

class UiSystem;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Marks English words that are drawn in the player's language, where they are written down
// away from the SetTranslated that draws them: the languages' template is made from every
// literal passed through it or to SetTranslated (docs/languages.md).
constexpr const char* Translatable(const char* english) {
    return english;
}

// A text label drawn with a TrueType font (UTF-8, in any direction: Latin, Cyrillic, Hebrew,
// Arabic and more, shaped, with a fallback font for the symbols the main one lacks).
// The text is rendered to pixels at the scale it shows on screen, so it stays
// crisp, and only again when what it shows changes (text, font, size,
// wrapping or alignment, the language, or the canvas's or the screen's scale); the colour is a tint.
class Text final : public Graphic {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    ~Text() override;

    // What the label shows: its words in the interface's language, or the text set as it is.
    const std::string& text() const { return _text; }
    // Shown as it is, in every language: a name, a number.
    void SetText(std::string_view text);
    // English words, shown in the interface's language (UiSystem::SetLanguage): looked up in
    // its catalogue, as they are where it has no entry, and with the first "%s" of what was
    // found replaced by `argument` (a number, a name; "%%" is a "%" then). Looked up again
    // only when the words, the argument or the language change.
    void SetTranslated(std::string_view english, std::string_view argument = {});
    // Whether the label's words are looked up, and the English (or the text as it was set) and argument.
    bool translated() const { return _translated; }
    const std::string& source() const { return _source; }
    const std::string& argument() const { return _argument; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    const std::string& font() const { return _font; }
    void SetFont(std::string_view name);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    // Wraps lines at the rectangle's width; otherwise lines break only at '\n'.
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);

    // How often the pixels were rendered.
    int renderCount() const { return _renderCount; }
    // Where the text's pixels were last drawn, in design pixels (zero width for empty text).
    const Rect& drawnRect() const { return _drawnRect; }
    // The rendered pixels (empty until drawn, and for empty text).
    const UiBitmap& pixels() const { return _bitmap; }
    TextureId texture() const { return _texture; }

    void Draw(UiDrawContext& context) override;

private:
    // The words in the language `ui` draws (English without it).
    void Resolve(const UiSystem* ui);
    // Renders again when anything the pixels depend on has changed.
    void Refresh(UiSystem& system, RenderSystem* render, int pixelSize, int wrapWidth);

    std::string _text;
    std::string _source;
    std::string _argument;
    std::string _resolved;
    bool _translated = false;
    uint32_t _languageSeen = 0;
    std::string _font = kDefaultFont;
    int _fontSize = 32;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = false;
    bool _dirty = true;
    bool _uploaded = false;
    int _renderedPixelSize = 0;
    int _renderedWrapWidth = 0;
    int _renderCount = 0;
    UiBitmap _bitmap;
    Rect _drawnRect;
    RenderSystem* _render = nullptr;
    TextureId _texture = kNoTexture;
};

} // namespace engine::ui
