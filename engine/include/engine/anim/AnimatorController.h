// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorState.h"

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// States and their clips, shared by every animator that plays them. Loaded
// from JSON by resource path (see docs/assets.md, "Animator controllers and clips").
class AnimatorController {
public:
    AnimatorController(std::string name, std::vector<AnimatorState> states, std::vector<AnimationClip> clips,
                       int defaultState);

    // The controller at a resource path ("Animators/Man" is
    // "<Resources>/Animators/Man.json") through the current engine's library.
    // Empty, with one warning naming the path, when it is missing or broken.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static std::shared_ptr<const AnimatorController> Load(Engine& engine, std::string_view path);

    const std::string& name() const { return _name; }
    const std::vector<AnimatorState>& states() const { return _states; }
    std::span<const AnimationClip> clips() const { return _clips; }
    // -1 when the controller has no states.
    int defaultState() const { return _default; }
    bool empty() const { return _states.empty(); }
    // -1 for a name no state carries.
    int FindState(std::string_view name) const;
    const AnimationClip* ClipOf(int state) const;

    // Logs one warning per state name, however often it is asked for.
    void WarnMissingState(std::string_view state, std::string_view objectName) const;
    // True the first time a key is given: for warnings that must come once per controller.
    bool FirstWarning(std::string_view key) const { return _warned.emplace(key).second; }

private:
    std::string _name;
    std::vector<AnimatorState> _states;
    std::vector<AnimationClip> _clips;
    int _default;
    mutable std::set<std::string, std::less<>> _warned;
};

} // namespace engine
