// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"

// Finds the skeleton, the ground mask and the game on creation, so that the concrete states can
// start clips and ask whether they have ended.
void SkeletonStateMachine::OnCreate() {
    ground = GameLayers::Mask({GameLayer::Ground});
    OnGetClass(skeletonController);
    _game = SceneService<Game>::Get(false);
}

void SkeletonStateMachine::Play(std::string_view clip) const {
    if (engine::Animator* a = skeletonController->animator.Get()) a->Play(clip);
}

bool SkeletonStateMachine::Finished() const {
    const engine::Animator* a = skeletonController->animator.Get();
    // A missing animator counts as finished; otherwise the idle and death states would wait for
    // ever.
    return !a || a->normalizedTime() > 1.0f;
}
