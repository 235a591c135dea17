// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

class Scene;

// A part of the engine that takes its turn in the frame (input, physics,
// animation, cameras, drawing, audio). Systems run in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void OnSceneLoaded(Scene&) {}
    // Before the old scene's teardown hooks run.
    virtual void OnSceneUnloading(Scene&) {}
    // After the old scene's objects are freed.
    virtual void OnSceneUnloaded() {}
    // Frame step 1: platform events become input state.
    virtual void OnBeginFrame() {}
    // Frame step 2, after every component's physics-step hook.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Frame step 5: animators, cameras, drawing.
    virtual void OnLateFrame(float /*deltaTime*/) {}
    // Frame step 6, after the routines waiting for the end of the frame.
    virtual void OnEndOfFrame() {}
};

} // namespace engine
