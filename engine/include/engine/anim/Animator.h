// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

// Plays an animator controller on its object and the object's children. The
// animation system advances every animator in frame step 5 (so animators run
// while the game's own pause flag is set; only the engine's clock holds them).
//
// - Activating the object (again) starts the default state from the beginning.
// - Play(state) switches at once; playing the state already playing continues it.
// - Play(state, 0, normalizedTime) (re)starts that state at that point.
// - Events fire exactly once per pass, also when one long frame skips past them.
// - A state name the controller lacks, or an empty controller, gives one warning
//   and changes nothing; with no controller the animator keeps a one-second
//   clock so waits on "played through" still end.
class Animator final : public Component {
public:
    ~Animator() override;

    // Replaces the controller; its default state starts from the beginning.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Loads by resource path ("Animators/Man"); an empty controller when it is missing.
    void LoadController(std::string_view resourcePath);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // Multiplies every state's pace.
    float speed = 1.0f;

    void Play(std::string_view state);
    void Play(std::string_view state, int layer, float normalizedTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    float normalizedTime() const;
    // Empty with no state.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // The clip of the current state; empty when it has none.
    std::string_view currentClipName() const;
    // Every clip of the controller, with its length.
    std::span<const AnimationClip> clips() const;

    // Run by the animation system in frame step 5.
    void Advance(float deltaTime);
    // Finds the animated objects again (after the hierarchy under the animator changed).
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Binding {
        bool resolved = false;
        bool dead = false;
        bool applied = false;
        Handle<GameObject> object;
        Handle<Component> component;
        AnimatedProperties* properties = nullptr;
        size_t lastKey = 0;
        glm::vec4 lastValue{0, 0, 0, 0};
    };

    // The state of that name, or -1 after the warning an empty controller or an unknown name deserves.
    int ResolveState(std::string_view state);
    void EnterState(int state, double time);
    float StateLength(int state) const;
    // False when an event changed the state or turned the animator off.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool loop);
    void Sample(int state, double time);
    void Resolve(const AnimationTrack& track, Binding& binding);
    void Apply(const AnimationTrack& track, Binding& binding, float localTime);
    bool WarnEmptyOnce();

    std::shared_ptr<const AnimatorController> _controller;
    int _state = -1;
    double _time = 0;
    uint64_t _serial = 0;
    std::vector<std::vector<Binding>> _bindings;
    AnimationSystem* _system = nullptr;
    bool _warnedEmpty = false;
    bool _warnedLayer = false;
};

} // namespace engine
