#include "Code/Units/Player/Behaviour/DroneStateIdle.h"

#include "Code/Units/Player/Dron.h"

void DroneStateIdle::OnEnterState() {}
void DroneStateIdle::OnExitState() {}

void DroneStateIdle::OnUpdateState() {
    Dron& d = *_controler;
    const engine::GameObject* fly = d.flyPoint.Get();
    if (!fly) return;
    engine::GameObject& o = d.gameObject();
    dir = (fly->position() - o.position()) * (d.dronFlySpeed * engine().time().deltaTime());
    o.Translate(dir);
}
