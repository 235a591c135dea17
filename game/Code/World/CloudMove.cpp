// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/CloudMove.h"

#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"

// Moves the cloud in the physics step and wraps it in the frame hook; both do nothing during a
// pause. The first frame picks the speed function by the object's exact name.
void CloudMove::OnCreate() {
    _game = SceneService<Game>::Get(false);
    _poolManager = SceneService<PoolManager>::Get(false);
}

void CloudMove::OnFirstFrame() {
    const std::string& name = gameObject().name();
    if (name == "CloudSmall")
        move = [](float speed) { return 0.25f * speed; };
    else if (name == "Cloud")
        move = [](float speed) { return 0.5f * speed; };
    else if (name == "CloudBig")
        move = [](float speed) { return speed / 1.5f; };
}

void CloudMove::OnPhysicsStep() {
    if (_game->isPause || !move) return;
    // At world speed 5 a "Cloud" covers 2.5 units a second and a "CloudSmall" 1.25.
    const float distance = move(_game->objectSpeed) * time().fixedDeltaTime();
    if (distance == 0) return;
    engine::GameObject& o = gameObject();
    o.Translate(o.right() * -distance);
}

void CloudMove::OnFrame() {
    if (_game->isPause) return;
    engine::GameObject& o = gameObject();
    glm::vec3 p = o.position();
    if (p.x > kWrapLine) return;
    // An absolute position: any overshoot past the wrap line is dropped.
    p.x = kWrapTo;
    o.SetPosition(p);
}
