// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arena's rig on a stand-in of its floor, walls and platforms (the arena's measures), the
// real player put where the boss portal lets it out, and the animators running.
#include "game/Player/PlayerFixture.h"

#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Capsules/CapsulesController.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/Platform.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Scene/Arena/ArenaRig.h"
#include "Scene/Arena/ArenaTuning.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"

namespace arenatest {

class ArenaFixture : public playertest::PlayerFixture {
protected:
    // Births end when their clips have played, so clips have to advance with the frames.
    ArenaFixture() { engine.AddSystem<engine::AnimationSystem>(); }

    void BuildArena() {
        BuildPlayerStreet({}, [this](engine::Scene& s) {
            parts = ArenaRig::StandIn(s);
            built = ArenaRig::Build(s, parts, *game, nullptr);
        });
        PutPlayer(ArenaTuning::kPlayerArrives);
        arena = built.arena;
        displacer = built.displacer;
        Frames(1);
    }
    void PutPlayer(glm::vec2 at) {
        playerObject->SetPosition({at.x, at.y, 0});
        // Otherwise the speed from the old place would carry the player on from the new one.
        if (auto* b = playerObject->GetComponent<engine::Rigidbody>()) b->SetVelocity({0, 0});
    }

    std::string ArenaState() const { return arena->state ? arena->state->TypeName() : ""; }
    static bool RelayOn(const EnemyScripts::TriggerObserver* relay) {
        // A missing relay counts as off.
        return relay && relay->gameObject().activeSelf();
    }
    bool PlatformsHarmful() const {
        for (const auto& p : arena->Platforms) {
            if (!RelayOn(p->TriggerObserver())) return false;
        }
        return true;
    }
    // Not the negation of PlatformsHarmful: with one relay on and another off, both are false.
    bool PlatformsSafe() const {
        for (const auto& p : arena->Platforms) {
            if (RelayOn(p->TriggerObserver())) return false;
        }
        return true;
    }
    bool FloorHarmful() const { return RelayOn(arena->Floor->TriggerObserver()); }
    engine::GameObject& Capsule(int n) const {
        CapsulesController& c = *built.capsules;
        // Any number other than 1 means the second capsule.
        return n == 1 ? c.Capsule1->gameObject() : c.Capsule2->gameObject();
    }
    engine::GameObject& BrokenCapsule(int n) const {
        CapsulesController& c = *built.capsules;
        return n == 1 ? *c.Capsule1->CapsuleDead : *c.Capsule2->CapsuleDead;
    }
    // Steps until `done` holds; false if it never did within `most` frames.
    bool Until(const std::function<bool()>& done, int most = 600) {
        for (int i = 0; i < most; ++i) {
            // Asked before stepping, so a condition that already holds costs no frame.
            if (done()) return true;
            Frames(1);
        }
        // Asked once more, since the last frame may have fulfilled it.
        return done();
    }

    ArenaRig::Parts parts;
    ArenaRig::Built built;
    ArenaController* arena = nullptr;
    DisplacerController* displacer = nullptr;
};

} // namespace arenatest
