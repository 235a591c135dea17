// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>

namespace engine {

SpriteRenderer::~SpriteRenderer() {
    // An object destroyed at once skips OnDisable; the registration must still go.
    if (_system) _system->Unregister(*this);
}

void SpriteRenderer::OnEnable() {
    // While no system is found the pointer stays null and the next enable looks again.
    if (!_system) _system = engine().GetSystem<RenderSystem>();
    if (_system) _system->Register(*this);
}

void SpriteRenderer::OnDisable() {
    if (_system) _system->Unregister(*this);
}

void SpriteRenderer::LoadSprite(std::string_view resourcePath) {
    sprite = SpriteLibrary::Of(engine()).Load(resourcePath);
}

bool SpriteRenderer::ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) {
    if (property == "sprite") {
        if (const auto* path = std::get_if<std::string_view>(&value)) {
            // An empty path clears the sprite and still counts as applied. The name check spares a
            // load when a track sends the same path again.
            if (path->empty())
                sprite.reset();
            else if (!sprite || sprite->name() != *path)
                LoadSprite(*path);
            return true;
        }
        return false;
    }
    if (property == "color") {
        if (const auto* c = std::get_if<glm::vec4>(&value)) {
            color = *c;
            return true;
        }
        return false;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        // Single channels are clamped before storing, so 1.5 becomes 1.
        float v = std::clamp(*f, 0.0f, 1.0f);
        if (property == "alpha")
            color.w = v;
        else if (property == "color.r")
            color.x = v;
        else if (property == "color.g")
            color.y = v;
        else if (property == "color.b")
            color.z = v;
        else
            return false;
        return true;
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        if (property == "flipX")
            flipX = *b;
        else if (property == "flipY")
            flipY = *b;
        else if (property == "enabled")
            SetEnabled(*b);
        else
            return false;
        return true;
    }
    return false;
}

} // namespace engine
