// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Dron.h"

#include "Code/Abstractions/AbstractProjectile.h"
#include "Code/Flags/DronFlyPoint.h"
#include "Code/Units/Player/Behaviour/DroneStateIdle.h"
#include "Code/Units/Player/Behaviour/DroneStateRes.h"
#include "Code/Units/Player/Behaviour/DroneStateTargeting.h"
#include "Code/Units/Player/PlayerControler.h"

// Finds the player and the fly point on the first frame, starts hovering, and from then on passes
// each frame to the current state. Fire and Res only switch states; the projectiles are launched
// by CreateLaser and CreateDroneWave, which DronAnimatorHelper calls when it receives the messages
// of those names.
void Dron::OnFirstFrame() {
    _playerControler = scene().FindFirstOfType<PlayerControler>();
    if (DronFlyPoint* point = scene().FindFirstOfType<DronFlyPoint>()) flyPoint = &point->gameObject();
    ChangeState<DroneStateIdle>();
}

void Dron::OnFrame() {
    if (StateMachine* current = state.Get()) current->OnUpdateState();
}

// Launches nothing itself: DroneStateTargeting searches first, and goes back to hovering if no
// enemy is found.
void Dron::Fire() {
    ChangeState<DroneStateTargeting>();
}
void Dron::Res() {
    ChangeState<DroneStateRes>();
}

void Dron::CreateLaser() {
    const engine::GameObject* shot = laser.Get();
    if (!shot) return;
    const engine::GameObject* point = laserPoint.Get();
    // The shot takes the drone's own rotation, so the aim set while targeting gives its direction.
    // Without a laser point it starts from the drone's position.
    AbstractProjectile::Launch(scene(), *shot, point ? point->position() : gameObject().position(),
                               gameObject().rotation());
}

void Dron::CreateDroneWave() {
    const PlayerControler* player = _playerControler.Get();
    const engine::GameObject* wave = player ? player->wave.Get() : nullptr;
    if (!wave) return;
    // Each side is launched on its own, so a missing point costs only that side's wave.
    for (const auto* point : {dronWavePointRight.Get(), dronWavePointLeft.Get()}) {
        if (point) AbstractProjectile::Launch(scene(), *wave, point->position(), point->rotation());
    }
}

void Dron::UltyEffect() {
    if (PlayerControler* player = _playerControler.Get()) player->UltyEffect();
}
