// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Engine;
class Resources;

// Sprites by resource path: "<Resources>/<path>.svg", else ".png". Each path
// is read once; later loads share the sprite. A path with nothing behind it
// gives an empty sprite and one warning, however often it is asked for.
//
// An SVG may carry its sprite settings on the root element:
//   data-pivot="0.5 0"   pivot, normalised from the bottom-left corner
//   data-ppu="100"       picture pixels per world unit
// Without them, and for PNGs, the defaults below apply.
class SpriteLibrary {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;
    static constexpr glm::vec2 kDefaultPivot{0.5f, 0.0f};

    explicit SpriteLibrary(Resources& resources) : _resources(resources) {}

    // The library kept by this engine (made on first use).
    static SpriteLibrary& Of(Engine& engine);

    std::shared_ptr<const Sprite> Load(std::string_view path);
    // Reads a picture file directly (no resource path): for tools and tests.
    static std::shared_ptr<const Sprite> LoadFile(const std::string& file, std::string name);
    size_t cachedCount() const { return _sprites.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::shared_ptr<const Sprite>, Hash, std::equal_to<>>;

public:
    // Every path asked for so far (misses hold an empty sprite).
    const Map& sprites() const { return _sprites; }

private:
    Resources& _resources;
    Map _sprites;
};

} // namespace engine
