// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/PlayerPresses.h"
#include "Code/Utilits/PatternState.h"
#include "engine/core/Core.h"

#include <glm/glm.hpp>

class Game;
class PC;
class PlayerControler;

// What the player's states share: their controller and the run, the ground probes at the
// foot, the body's vertical speed, the buttons (on screen, or Space, E and Q on a keyboard)
// and the drone shot. A jump, drone or ultimate press is read from the controller's presses:
// one of this frame, or one kept since a state that could not take it; a state that acts on
// it takes it, and one that cannot leaves it waiting. A state takes one action in an update
// (a squat, a jump, a swing or the ultimate): the presses it did not get to wait for the next.
class PlayerState : public StateMachine {
public:
    static constexpr float kStandProbe = 0.1f;
    static constexpr float kRunProbe = 0.2f;

protected:
    void OnCreate() override;

    bool OnGround(float radius) const;
    float vy() const;
    using Kind = PlayerPresses::Kind;
    // A press of this kind waits (of this frame, or kept).
    bool Waiting(Kind kind) const;
    // Spends the waiting press of this kind: true when there was one.
    bool Take(Kind kind) const;
    bool SwordPressed() const;
    // Spends a drone charge on a shot, when there is one.
    void DronShot() const;
    void Play(const char* animatorState) const;
    PC* pc() const;

    engine::Handle<PlayerControler> _controler;
    engine::Handle<Game> _game;
};
