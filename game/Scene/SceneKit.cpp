// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/SceneKit.h"

#include "Code/World/Skiner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

// The new object goes into the parent's own scene, so callers need not pass one.
engine::GameObject& SceneKit::Child(engine::GameObject& parent, std::string name, glm::vec3 localPosition) {
    engine::GameObject& o = parent.scene().CreateObject(std::move(name), &parent);
    o.SetLocalPosition(localPosition);
    return o;
}

// Returns the renderer rather than the object; callers reach the object through `gameObject()`, as
// `SkinnedSprite` does.
engine::SpriteRenderer& SceneKit::Sprite(engine::GameObject& parent, std::string name,
                                         std::string_view sprite, int sortingLayer, glm::vec3 localPosition) {
    engine::GameObject& o = Child(parent, std::move(name), localPosition);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.LoadSprite(sprite);
    renderer.sortingLayer = sortingLayer;
    return renderer;
}

engine::SpriteRenderer& SceneKit::SkinnedSprite(engine::GameObject& parent, std::string name,
                                                int sortingLayer, glm::vec3 localPosition) {
    // The name doubles as the picture's file name: "Roof" loads "Images/Skins/DefaultSkin/Roof".
    // The path must be built before the next line moves `name` away, or it could end at the
    // folder.
    const std::string path = std::string(kDefaultSkin) + name;
    engine::SpriteRenderer& renderer = Sprite(parent, std::move(name), path, sortingLayer, localPosition);
    renderer.gameObject().AddComponent<Skiner>();
    return renderer;
}

engine::BoxCollider& SceneKit::Box(engine::GameObject& object, glm::vec2 size, glm::vec2 offset) {
    return object.AddComponent<engine::BoxCollider>(size, offset);
}

// Takes the same size and offset as `Box`, but the collider is marked as a trigger before it is
// handed back.
engine::BoxCollider& SceneKit::Trigger(engine::GameObject& object, glm::vec2 size, glm::vec2 offset) {
    auto& box = object.AddComponent<engine::BoxCollider>(size, offset);
    box.SetTrigger(true);
    return box;
}
