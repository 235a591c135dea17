#pragma once
#include "engine/render/TextureId.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBitmap.h"

#include <string>
#include <string_view>

namespace engine {
class RenderSystem;
}

namespace engine::ui {

class UiSystem;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text label drawn with a TrueType font (UTF-8: Latin, Cyrillic and more).
// The text is rendered to pixels at the scale it shows on screen, so it stays
// crisp, and only again when what it shows changes (text, font, size,
// wrapping or alignment, or the canvas's or the screen's scale); the colour is a tint.
class Text final : public Graphic {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    ~Text() override;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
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
    // Renders again when anything the pixels depend on has changed.
    void Refresh(UiSystem& system, RenderSystem* render, int pixelSize, int wrapWidth);

    std::string _text;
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
