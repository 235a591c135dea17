// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"

class PlayerControler;

// The player's drone: it hovers by the player and, when a charge is spent, picks an enemy
// within reach, aims ahead of it, fires one shot and turns back. It revives with the player.
class Dron final : public AbstractUnit {
public:
    float dronFlySpeed = 4;
    engine::Handle<engine::GameObject> laserPoint;
    engine::Handle<engine::GameObject> laser;
    engine::Handle<engine::GameObject> dronWavePointLeft;
    engine::Handle<engine::GameObject> dronWavePointRight;
    engine::Handle<engine::GameObject> target;
    engine::Handle<PlayerControler> _playerControler;
    engine::Handle<engine::GameObject> flyPoint;
    glm::vec3 dir{0, 0, 0};

    void Fire();
    void Res();
    void CreateLaser();
    void CreateDroneWave();
    void UltyEffect();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
