// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Sprite;
class RenderSystem;

// Draws a sprite with its object's full transform: a turn of 180 degrees about
// y mirrors it (and its children), a turn about z rotates it, scale scales it.
// Order on screen: sorting layer, then order in layer, then depth (farther,
// larger z, first), then the order renderers were enabled.
//
// Animation clips may key "sprite" (a resource path), "color" (r, g, b, a),
// "color.r" / "color.g" / "color.b", "alpha", "flipX", "flipY" and "enabled".
class SpriteRenderer final : public Component, public AnimatedProperties {
public:
    SpriteRenderer() = default;
    ~SpriteRenderer() override;

    std::shared_ptr<const Sprite> sprite;
    // Multiplies the picture; alpha fades it.
    glm::vec4 color{1, 1, 1, 1};
    // Mirror the picture about the pivot, without touching the transform.
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    // Loads by resource path (an empty sprite and one warning when missing).
    void LoadSprite(std::string_view resourcePath);

    bool ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* _system = nullptr;
    uint64_t _registration = 0;
    // World corners cached against the object's pose version and the sprite.
    uint64_t _poseVersion = 0;
    // Weak, so a sprite made later at a freed one's address is not taken for it.
    std::weak_ptr<const Sprite> _cornersFor;
    bool _cornersFlipX = false;
    bool _cornersFlipY = false;
    glm::vec3 _worldCorners[4]{};
    float _depth = 0;
};

} // namespace engine
