#pragma once
#include "engine/ui/UiDrawTarget.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

// Draws the interface into a picture in memory, one pixel per design pixel,
// with alpha blending; saved as PNG. Used for offscreen pictures of the
// interface and by tests that look at what was drawn.
class SoftwareUiDrawTarget final : public UiDrawTarget {
public:
    SoftwareUiDrawTarget(int width, int height);

    void Clear(glm::vec4 color);
    void BeginUi(glm::vec2 screenSize) override;
    void Draw(const UiQuad& quad) override;

    int width() const { return _width; }
    int height() const { return _height; }
    // RGBA, 0-255.
    glm::u8vec4 Pixel(int x, int y) const;
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    int quadsDrawn() const { return _quads; }
    // Whether BeginUi clears the picture first (with the clear colour).
    void SetClearOnBegin(bool clear, glm::vec4 color = {0, 0, 0, 1});

    // Returns false (with a warning) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    int _quads = 0;
    bool _clearOnBegin = false;
    glm::vec4 _clearColor{0, 0, 0, 1};
};

} // namespace engine::ui
