// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateRevers.h"

#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "engine/anim/Animator.h"

// Plays the turn clip in the old facing and goes to idle once the animator shows a clip of another
// name. The object itself is turned on the way out.
void SuccubStateRevers::OnEnterState() {
    if (engine::Animator* a = _controler->animator.Get()) a->Play("Revers");
}

void SuccubStateRevers::OnUpdateState() {
    // Without a turn clip (a controller missing it) nothing holds the succub here.
    const engine::Animator* a = _controler->animator.Get();
    if (a && a->currentClipName().find("Revers") != std::string_view::npos) return;
    _controler->ChangeState<SuccubStateIdle>();
}

void SuccubStateRevers::OnExitState() {
    engine::GameObject& o = gameObject();
    const float yaw = o.eulerAngles().y;
    // Yaw 0 becomes 180 and any other yaw becomes 0. This runs on every exit, even one that cuts
    // the clip short.
    o.SetEulerAngles({0, yaw != 0 ? 0.0f : 180.0f, 0});
}
