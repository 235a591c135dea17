// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skull/Skull.h"

#include "Code/Utilits/Extensions.h"
#include "engine/anim/Animator.h"

// Gathers pointers to the animator's clips, then runs an endless routine from the first frame that
// shuffles them and plays each for its full length.
void Skull::OnCreate() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    _animationClips.clear();
    if (const engine::Animator* animator = _animator.Get()) {
        for (const engine::AnimationClip& clip : animator->clips())
            _animationClips.push_back(&clip);
    }
}

void Skull::OnFirstFrame() {
    StartRoutine(RandomPlay());
}

engine::Routine Skull::RandomPlay() {
    // The shuffling works on a copy, so clips() keeps the animator's own order.
    _order = _animationClips;
    for (;;) {
        // Without clips a pass would never wait: it waits a frame instead of spinning.
        if (_order.empty()) {
            co_await engine::WaitNextFrame{};
            continue;
        }
        // A clip can play twice running, last in one pass and first in the next.
        Extensions::Shuffle(_order, random());
        for (const engine::AnimationClip* clip : _order) {
            if (engine::Animator* animator = _animator.Get()) animator->Play(clip->name());
            // Waits even if the animator has gone, so the loop still yields.
            co_await engine::WaitSeconds{clip->length()};
        }
    }
}
