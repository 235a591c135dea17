// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Interfaces/Summoned.h"

#include <glm/glm.hpp>

#include <limits>

class NPC_SkeletNecromant;

// A skeleton the Necromant summons in its final phase. It runs the way it was created facing,
// and the waypoints of its own set (`Clockwise`) turn it, jump it or turn and hop it round the
// arena; it strikes a player right in front of it. Its hit points gone, it plays its death
// through once and is switched off; fallen out of the arena it is destroyed. Made fresh from
// its template each time, never pooled.
class NecroSkeletonController final : public AbstractUnit, public Interfaces::Summoned {
public:
    // Turned about by the summoner: it goes round the other way, by the other set of waypoints.
    void SetClockwise(bool clockwise) override { Clockwise = clockwise; }
    // Its hit points go with the Necromant's: its next unpaused frame begins its death.
    bool SummonerFalls() override {
        if (hp <= 0) return false;
        hp = 0;
        return true;
    }
    static constexpr float kRunSpeed = 6.0f;
    static constexpr float kReach = 1.0f;
    static constexpr float kStrikeRadius = 0.5f;
    static constexpr float kJumpPower = 8.5f;
    static constexpr float kJumpRotatePower = 7.0f;

    // The player character's object, found before the first frame.
    engine::Handle<engine::GameObject> player;
    // Which set of waypoints steers it: true for one created facing left.
    bool Clockwise = false;
    // Running below this height it is lost for good and destroyed (the arena's template sets it).
    float lostBelowY = std::numeric_limits<float>::lowest();

    // Turns about: 180 degrees about the vertical axis, or back to 0 from exactly 180.
    void Rotation();
    bool RayCheck(uint32_t mask, glm::vec2 direction, float dist) const;
    void CheckHit();
    // A blow lowers its hit points; on a live one it shows as a moment of hot tint and sounds.
    void Hit(int value, DeathType type) override;

protected:
    void OnFirstFrame() override;
    void EnterDeath() override;

private:
    engine::Handle<NPC_SkeletNecromant> _cues;
};
