// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arena skeleton's and the summoned skeletons' scene values (docs/tuning.md lists them).
struct SkeletonTuning final {
    SkeletonTuning() = delete;

    // The skeleton takes blows only from behind in its stance, so few are needed.
    static constexpr float kSkeletonHp = 3.0f;
    // Its body, standing on its position; the eye ahead of the body at chest height.
    static constexpr float kSkeletonWidth = 0.8f;
    static constexpr float kSkeletonHeight = 1.7f;
    static constexpr float kSkeletonEyeAhead = 0.5f;
    static constexpr float kSkeletonEyeHeight = 1.3f;
    static constexpr float kSkeletonStrikeAhead = 0.6f;

    // A summoned skeleton dies of one blow: many come, and each must be easy to clear.
    static constexpr float kNecroHp = 1.0f;
    // Short enough to run under the platforms and to clear their undersides when it jumps.
    static constexpr float kNecroWidth = 0.7f;
    static constexpr float kNecroHeight = 1.2f;
    static constexpr float kNecroEyeAhead = 0.45f;
    static constexpr float kNecroEyeHeight = 0.8f;
    static constexpr float kNecroStrikeAhead = 0.5f;
    // The jump impulses are the code's (8.5 forward, 7 turning about); mass and gravity make
    // a jump from the floor reach the first platforms and a turn's hop clear the floor.
    static constexpr float kNecroMass = 1.0f;
    static constexpr float kNecroGravityScale = 1.0f;
};
