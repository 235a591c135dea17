// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class BoxCollider;
class SpriteRenderer;
} // namespace engine

// Small builders the scene's prefabs share.
class SceneKit final {
public:
    SceneKit() = delete;

    // A child object under `parent`, at a local position.
    static engine::GameObject& Child(engine::GameObject& parent, std::string name,
                                     glm::vec3 localPosition = {0, 0, 0});
    // A child object drawing the sprite at a resource path.
    static engine::SpriteRenderer& Sprite(engine::GameObject& parent, std::string name,
                                          std::string_view sprite, int sortingLayer,
                                          glm::vec3 localPosition = {0, 0, 0});
    // The same, with a Skiner, so the piece follows the world's skin.
    static engine::SpriteRenderer& SkinnedSprite(engine::GameObject& parent, std::string name,
                                                 int sortingLayer, glm::vec3 localPosition = {0, 0, 0});
    // A solid box on the object, its centre at `offset` from the object's position.
    static engine::BoxCollider& Box(engine::GameObject& object, glm::vec2 size, glm::vec2 offset);
    static engine::BoxCollider& Trigger(engine::GameObject& object, glm::vec2 size, glm::vec2 offset);

    // The default skin's folder; authored pieces start in it.
    static constexpr std::string_view kDefaultSkin = "Images/Skins/DefaultSkin/";
    static constexpr std::string_view kApocalypseSkin = "Images/Skins/ApocalypseSkin/";
};
