// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <glm/glm.hpp>

class NecromantControler;

// The Necromant as it stands in the arena at scene start, with its bone protection (inactive),
// and the template of its flying skulls for the "FlyingSkulls" pool.
class NecromantPrefab final {
public:
    NecromantPrefab() = delete;

    struct Built {
        engine::Handle<engine::GameObject> necromant;
        engine::Handle<NecromantControler> controler;
        engine::Handle<engine::GameObject> boneProtection;
    };
    // `summon` is the template its final phase summons (the summoned skeleton's).
    static Built Build(engine::Scene& scene, engine::Handle<engine::GameObject> summon);
    static engine::Factory FlyingSkullTemplate();

    // Its body stands on its feet: the pivot is at the foot, the eye ahead at the shoulders.
    static constexpr glm::vec2 kBodySize{0.8f, 1.8f};
    // The foot's flat is as wide as the foot's probe; the sides slope steeply enough up to the
    // hips that no friction holds the body on a corner.
    static constexpr float kFootHalfWidth = 0.1f;
    static constexpr float kHipHeight = 0.45f;
    static constexpr glm::vec3 kEye{0.45f, 1.2f, 0};
    static constexpr glm::vec3 kStrike{0.55f, 0.9f, 0};
    static constexpr glm::vec3 kRelease{0.7f, 1.35f, 0};
    static constexpr glm::vec3 kSummonAt{1.1f, 0.05f, 0};
    // Light enough that the jumps' impulses (8 and 10) carry it onto the platforms.
    static constexpr float kMass = 0.8f;
    static constexpr float kHp = 15;
    static constexpr int kPhaseOneBlows = 3;
    // One skull every 2 s for a life of 100 s at most: every skull alive at once has a copy.
    static constexpr int kSkullPoolSize = 50;
    static constexpr float kSkullSpeed = 3.5f;
};
