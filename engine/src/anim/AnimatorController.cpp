// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Holds a controller's states and clips and answers lookups by name and index. The constructor
// settles the links once: a default outside the list becomes 0, or -1 with no states, and next
// names become indices. Animator then plays by index, with -1 or null standing for no match. The
// static Load functions go through the engine's AnimatorLibrary.
AnimatorController::AnimatorController(std::string name, std::vector<AnimatorState> states,
                                       std::vector<AnimationClip> clips, int defaultState)
    : _name(std::move(name)), _states(std::move(states)), _clips(std::move(clips)), _default(defaultState) {
    if (_states.empty())
        _default = -1;
    else if (_default < 0 || _default >= static_cast<int>(_states.size()))
        _default = 0;
    for (AnimatorState& s : _states) {
        // FindState searches _states, which is already filled here, so a state may name a later
        // one or itself. An unknown name gives -1, the same as no follow-up.
        s.nextIndex = s.next.empty() ? -1 : FindState(s.next);
        if (s.clip >= static_cast<int>(_clips.size())) s.clip = -1;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::WarningF("Animator controller \"", path, "\" asked for with no engine running");
        return nullptr;
    }
    return Load(*engine, path);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(Engine& engine, std::string_view path) {
    return AnimatorLibrary::Of(engine).Load(path);
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into _clips and is not a copy; Animator subtracts the array's start from it to
// get the clip's index.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(_states.size())) return nullptr;
    int clip = _states[static_cast<size_t>(state)].clip;
    return clip >= 0 ? &_clips[static_cast<size_t>(clip)] : nullptr;
}

// The key holds the state name but not the object, so objects asking for the same missing state
// share one warning.
void AnimatorController::WarnMissingState(std::string_view state, std::string_view objectName) const {
    std::string key = "state:" + std::string(state);
    if (!FirstWarning(key)) return;
    Log::WarningF("Animator controller \"", _name, "\" has no state \"", state, "\" (asked for by ",
                  objectName, ")");
}

} // namespace engine
