// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"

#include <cstdint>

// The arena's first creature. Born from its capsule, it dashes from wall to wall striking the
// player on contact, stops after its third turn and stands exposed for three seconds: only
// then can it be hurt. Its death releases the skeleton. The code enters no first state: the
// end of its "Born" clip (and of "Hit") calls `SetAttackStartState`.
class DisplacerController final : public AbstractUnit {
public:
    static constexpr float kStrikeRadius = 0.5f;

    // The player character's object, found before the first frame.
    engine::Handle<engine::GameObject> player;

    // Blows count only while it stands exposed; an accepted one tints it hot a moment, turns it
    // to the player and makes it recoil (its sound is its recoil clip's).
    void Hit(int value, DeathType type) override;
    void SetAttackStartState();
    // Turns about: from facing right to facing left and back.
    void Rotation();
    // A ray from its eye along `direction` (x and y), `dist` long, against `mask`.
    bool RayCheck(uint32_t mask, glm::vec3 direction, float dist) const;
    // Its dash's blow on the player, at most once per half second.
    void CheckHit();
    // The current clip of its animator has played through `n` times.
    bool PlayedThrough(float n) const;

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;
    void EnterDeath() override;
};
