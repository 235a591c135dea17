// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"

#include <glm/glm.hpp>

// The arena's skeleton. It runs at the player it sees ahead and turns about when it sees no
// one, strikes a player right in front of it, and after a spell of running stands in its
// defence stance, the only time it can be hurt, and then only from behind: a blow from the
// front is blocked. Its death animation's end starts the Necromant's final phase.
class SkeletonController final : public AbstractUnit {
public:
    static constexpr float kSight = 10.0f;
    static constexpr float kReach = 0.5f;
    static constexpr float kStrikeRadius = 0.5f;
    static constexpr float kRunSpeed = 3.0f;

    // The player character's object, found before the first frame.
    engine::Handle<engine::GameObject> player;

    // Blows count only in the defence stance and from behind; one that counts shows as a moment
    // of hot tint (its sound is its hurt clip's).
    void Hit(int value, DeathType type) override;
    // Bound at the end of "Deff Damage" and "Hit": the only way out of those two states.
    void EnableRunStateFromAnimator();
    // What the arena calls once "Born" has played through.
    void EnterIdle();
    // Turns about: 180 degrees about the vertical axis, or back to 0 from exactly 180.
    void Rotation();
    bool RayCheck(uint32_t mask, glm::vec2 direction, float dist) const;
    void CheckHit();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void EnterDeath() override;
};
