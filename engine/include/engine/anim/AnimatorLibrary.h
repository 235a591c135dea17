// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;
class Resources;
class SpriteLibrary;

// Animator controllers and clip files by resource path ("<Resources>/<path>.json"),
// each read once. A missing or broken file gives an empty controller and one
// warning naming the file (and the field at fault).
//
// With a sprite library, every sprite a controller's clips key ("sprite"
// tracks) is loaded into it as the controller loads, so its pictures are
// prepared ahead with the scene's others rather than first met mid-play.
class AnimatorLibrary {
public:
    explicit AnimatorLibrary(Resources& resources, SpriteLibrary* sprites = nullptr)
        : _resources(resources), _sprites(sprites) {}
    static AnimatorLibrary& Of(Engine& engine);

    std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // Reads a controller from JSON text; clips given by path are loaded through this library.
    // Empty with `error` set when it is not a valid controller.
    std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json, std::string name,
                                                    std::string& error);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view path, std::string& error);
    void LoadSprites(const AnimatorController& controller);

    Resources& _resources;
    SpriteLibrary* _sprites;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>, Hash, std::equal_to<>>
        _controllers;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>, Hash, std::equal_to<>> _clips;
};

} // namespace engine
