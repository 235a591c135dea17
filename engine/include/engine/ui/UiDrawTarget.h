#pragma once
#include "engine/ui/UiQuad.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Where the interface is drawn: the renderer, an offscreen picture, or
// nothing. Quads arrive in drawing order, back to front, between BeginUi and EndUi.
class UiDrawTarget {
public:
    virtual ~UiDrawTarget() = default;
    virtual void BeginUi(glm::vec2 /*screenSize*/) {}
    virtual void Draw(const UiQuad& quad) = 0;
    virtual void EndUi() {}
};

} // namespace engine::ui
