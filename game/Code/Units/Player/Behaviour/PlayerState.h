#pragma once
#include "Code/Utilits/PatternState.h"
#include "engine/core/Core.h"

#include <glm/glm.hpp>

class Game;
class PC;
class PlayerControler;

// What the player's states share: their controller and the run, the ground probes at the
// foot, the body's vertical speed, the buttons (on screen, or Space, E and Q on a keyboard)
// and the drone shot.
class PlayerState : public StateMachine {
public:
    static constexpr float kStandProbe = 0.1f;
    static constexpr float kRunProbe = 0.2f;

protected:
    void OnCreate() override;

    bool OnGround(float radius) const;
    float vy() const;
    bool JumpPressed() const;
    bool SwordPressed() const;
    bool DronPressed() const;
    // Spends a drone charge on a shot, when there is one.
    void DronShot() const;
    void Play(const char* animatorState) const;
    PC* pc() const;

    engine::Handle<PlayerControler> _controler;
    engine::Handle<Game> _game;
};
