// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Text.h"

#include "FontLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

// Turns a literal or translated string into a bitmap, uploads it as a texture and draws it as one
// quad aligned inside the layout rectangle. Setters store a change and mark the pixels dirty; Draw
// picks up a new language version, works out the pixel size and calls Refresh, which renders and
// uploads only when something differs. A texture belongs to the render system remembered in
// _render and is destroyed through that one.
Text::~Text() {
    // The render system outlives every scene object, including ones freed at the end of a frame.
    if (_render && _texture != kNoTexture) _render->textures().DestroyTexture(_texture);
}

void Text::SetText(std::string_view text) {
    if (!_translated && text == _text) return;
    _translated = false;
    _source.assign(text);
    _argument.clear();
    // Going from a translation to an equal literal drops the translation state above, but the
    // pixels can stay.
    if (text == _text) return;
    _text.assign(text);
    _dirty = true;
}

void Text::SetTranslated(std::string_view english, std::string_view argument) {
    if (_translated && english == _source && argument == _argument) return;
    _translated = true;
    _source.assign(english);
    _argument.assign(argument);
    const UiSystem* ui = engine().GetSystem<UiSystem>();
    // Draw compares this with the current version and resolves the source again when they differ.
    _languageSeen = ui ? ui->languageVersion() : 0;
    Resolve(ui);
}

void Text::Resolve(const UiSystem* ui) {
    const std::string_view words = ui ? ui->catalogue().Translate(_source) : std::string_view(_source);
    // Built in a kept buffer and swapped in: a language change costs no allocation once both have grown.
    _resolved.clear();
    if (_argument.empty() && words.find('%') == std::string_view::npos) {
        _resolved.append(words);
    } else {
        bool placed = false;
        for (size_t i = 0; i < words.size(); ++i) {
            // A '%' in last place is no escape and is copied. With the argument "3", "Level %s:
            // 50%%" becomes "Level 3: 50%"; a second "%s" would stay as written.
            const bool escape = words[i] == '%' && i + 1 < words.size();
            if (escape && words[i + 1] == '%') {
                _resolved += '%';
                ++i;
            } else if (escape && !placed && words[i + 1] == 's') {
                _resolved.append(_argument);
                placed = true;
                ++i;
            } else {
                _resolved += words[i];
            }
        }
    }
    if (_resolved == _text) return;
    _text.swap(_resolved);
    _dirty = true;
}

void Text::SetFontSize(int size) {
    if (size < 1) size = 1;
    if (size == _fontSize) return;
    _fontSize = size;
    _dirty = true;
}

void Text::SetFont(std::string_view name) {
    if (name == _font) return;
    _font.assign(name);
    _dirty = true;
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    // The alignment of wrapped lines among themselves is in the pixels.
    _dirty = true;
}

void Text::SetWrap(bool wrap) {
    if (wrap == _wrap) return;
    _wrap = wrap;
    _dirty = true;
}

namespace {
int Round(float v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

void Text::Refresh(UiSystem& system, RenderSystem* render, int pixelSize, int wrapWidth) {
    // Pixel size and wrap width are compared as well, since they also follow from the screen scale
    // and the layout, which can change without a setter of this class being called.
    if (_dirty || pixelSize != _renderedPixelSize || wrapWidth != _renderedWrapWidth) {
        _dirty = false;
        _uploaded = false;
        _renderedPixelSize = pixelSize;
        _renderedWrapWidth = wrapWidth;
        if (_text.empty()) {
            _bitmap.Resize(0, 0);
        } else {
            system.fonts().Render(_font, pixelSize, _text, wrapWidth, _alignment, _bitmap);
            ++_renderCount;
        }
    }
    // Without a render system the bitmap is still made, so its size can be used for layout;
    // _uploaded stays false after a new rendering, and the upload happens once a render system is
    // there.
    if (!render || (_uploaded && render == _render)) return;
    if (_render != render) {
        // A texture id is only meaningful to the store that made it, so the old one goes back
        // there before _render changes.
        if (_render && _texture != kNoTexture) _render->textures().DestroyTexture(_texture);
        _texture = kNoTexture;
        _render = render;
    }
    _uploaded = true;
    // An empty text keeps its old texture for later reuse; Draw checks the bitmap and adds no
    // quad.
    if (_bitmap.empty()) return;
    TextureStore& store = render->textures();
    if (_texture == kNoTexture ||
        !store.UpdateTexture(_texture, _bitmap.width(), _bitmap.height(), _bitmap.pixels())) {
        _texture = store.CreateTexture(_bitmap.width(), _bitmap.height(), _bitmap.pixels());
    }
}

void Text::Draw(UiDrawContext& context) {
    if (_translated && _languageSeen != context.system.languageVersion()) {
        _languageSeen = context.system.languageVersion();
        Resolve(&context.system);
    }
    const Rect& area = context.designRect;
    // Rendered at the screen's own pixels, so the pixels are copied as they are: rendered at the
    // design area's and drawn scaled, a label cost a scaled blend through SDL's temporary
    // surfaces every frame, and more memory than it shows.
    const float screen = context.render ? context.render->letterbox().scale() : 1.0f;
    // This is a divisor below, so a zero, negative or non-finite scale counts as 1.
    const float perDesignPixel = std::isfinite(screen) && screen > 0 ? screen : 1.0f;
    // Font size 20 at 1 pixel per unit and a letterbox scale of 1.5 renders at 30 pixels; dividing
    // the bitmap's size by 1.5 brings it back to design pixels.
    const int pixelSize = Round(static_cast<float>(_fontSize) * context.pixelsPerUnit * perDesignPixel);
    const int wrapWidth = _wrap ? Round(area.size.x * perDesignPixel) : 0;
    Refresh(context.system, context.render, pixelSize, wrapWidth);
    // An empty text is 0 wide but still one font size high, so its drawn rectangle keeps a usable
    // position and height.
    const glm::vec2 size = (_bitmap.empty() ? glm::vec2(0, static_cast<float>(pixelSize))
                                            : glm::vec2(static_cast<float>(_bitmap.width()),
                                                        static_cast<float>(_bitmap.height()))) /
                           perDesignPixel;
    // Anchors count row by row, three columns to a row: 5 is column 2, row 1, so the right edge at
    // middle height.
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    glm::vec2 at = area.min;
    at.x += column == 0 ? 0 : (column == 1 ? (area.size.x - size.x) * 0.5f : area.size.x - size.x);
    at.y += row == 0 ? 0 : (row == 1 ? (area.size.y - size.y) * 0.5f : area.size.y - size.y);
    // Whole screen pixels: text drawn between pixels turns soft.
    at = glm::floor(at * perDesignPixel + 0.5f) / perDesignPixel;
    _drawnRect = {at, size};
    const glm::vec4 tint = drawColor();
    // The drawn rectangle is already set by now, so it is current even when no quad is added.
    if (_bitmap.empty() || _texture == kNoTexture || tint.w <= 0) return;
    ScreenQuad quad;
    quad.texture = _texture;
    quad.position = at;
    quad.size = size;
    quad.color = tint;
    quad.sortKey = context.sortKey;
    context.list.Add(quad);
}

} // namespace engine::ui
