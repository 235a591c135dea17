#pragma once
#include <glm/glm.hpp>

namespace engine {

// How the fixed design view sits in a window of any shape: scaled to fit,
// centred, with bars on the two sides that are too long. Pointer input and
// drawing use the same mapping, so a touch lands on what is drawn under it.
class Letterbox {
public:
    Letterbox(glm::vec2 windowSize, glm::vec2 designSize);

    // Window pixels (or points) per design pixel.
    float scale() const { return _scale; }
    // The view's top-left corner and size, in window pixels.
    glm::vec2 offset() const { return _offset; }
    glm::vec2 viewSize() const { return _designSize * _scale; }
    glm::vec2 designSize() const { return _designSize; }

    glm::vec2 WindowToDesign(glm::vec2 window) const { return (window - _offset) / _scale; }
    glm::vec2 DesignToWindow(glm::vec2 design) const { return design * _scale + _offset; }
    bool InView(glm::vec2 window) const;

private:
    glm::vec2 _designSize;
    float _scale = 1;
    glm::vec2 _offset{0, 0};
};

} // namespace engine
