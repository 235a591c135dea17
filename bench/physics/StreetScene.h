// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

#include <string>
#include <vector>

// A street like the game's: 300 static and kinematic colliders scrolled left by
// their transforms every physics step and wrapped round, 20 units on bodies
// standing and jumping on it (340 colliders in all), and 50 queries a frame. Shared by the
// benchmark and by the steady-allocation test.
namespace street {

constexpr int kGround = 6, kEnemy = 7, kPlayer = 9, kRoof1 = 13, kRoof2 = 14, kItems = 15, kZone = 19;
constexpr float kLength = 100.0f;
constexpr float kSpeed = 6.0f;

// Moves its object left along x every physics step, as the game's scrolling does.
class Scroll final : public engine::Component {
protected:
    void OnPhysicsStep() override {
        engine::GameObject& o = gameObject();
        glm::vec3 p = o.position();
        p.x -= kSpeed * time().deltaTime();
        if (p.x < -kLength / 2) p.x += kLength;
        o.SetPosition(p);
    }
};

// Jumps now and then, and turns round, like a unit does.
class Hop final : public engine::Component {
public:
    int phase = 0;

protected:
    void OnPhysicsStep() override {
        if (++_steps % 90 != phase) return;
        if (auto* body = GetComponent<engine::Rigidbody>())
            body->AddForce({0, 5}, engine::ForceMode::Impulse);
        engine::GameObject& o = gameObject();
        o.SetEulerAngles({0, o.eulerAngles().y == 0 ? 180.0f : 0.0f, 0});
    }

private:
    int _steps = 0;
};

// The queries of a frame: ground probes, strike areas and eye rays of each unit.
class Probes final : public engine::Component {
public:
    std::vector<engine::GameObject*> units;
    int found = 0;

    Probes() { _results.reserve(32); }

    void RunProbes() {
        auto* physics = engine().GetSystem<engine::PhysicsWorld>();
        const uint32_t ground = (1u << kGround) | (1u << kRoof1) | (1u << kRoof2);
        const uint32_t targets = (1u << kEnemy) | (1u << kPlayer);
        for (size_t i = 0; i < units.size(); ++i) {
            const glm::vec3 p = units[i]->position();
            const glm::vec2 at{p.x, p.y};
            if (physics->OverlapCircle(at + glm::vec2(0, -0.55f), 0.1f, ground)) ++found;
            if (i < 15)
                found += physics->OverlapAreaAll(at + glm::vec2(0.3f, -0.3f), at + glm::vec2(1.3f, 0.3f),
                                                 targets, _results);
            if (i < 15 && physics->Raycast(at, {1, 0}, 8.0f, ground | targets)) ++found;
        }
    }

protected:
    void OnFrame() override { RunProbes(); }

private:
    std::vector<engine::Collider*> _results;
};

// One street, `lift` units up, its units probed by `probe`.
inline void AddStreet(engine::Scene& s, Probes& probe, float lift) {
    auto scrolled = [&s, lift](const std::string& name, float x, float y, int layer) -> engine::GameObject& {
        engine::GameObject& o = s.CreateObject(name);
        o.SetPosition({x - kLength / 2, y + lift, 0});
        o.SetLayer(layer);
        o.AddComponent<Scroll>();
        return o;
    };
    for (int i = 0; i < 100; ++i) {
        scrolled("Floor", static_cast<float>(i), -0.5f, kGround).AddComponent<engine::BoxCollider>();
    }
    for (int i = 0; i < 40; ++i) {
        engine::GameObject& house = scrolled("House", static_cast<float>(i) * 2.5f, 2, 0);
        house.AddComponent<engine::BoxCollider>(glm::vec2(2, 3)).SetTrigger(true);
        for (int r = 0; r < 2; ++r) {
            engine::GameObject& roof = s.CreateObject(r == 0 ? "RoofDown" : "RoofUp", &house);
            roof.SetLocalPosition({0, 1.5f + 1.5f * static_cast<float>(r), 0});
            roof.SetLayer(r == 0 ? kRoof1 : kRoof2);
            roof.AddComponent<engine::BoxCollider>(glm::vec2(2, 0.2f));
        }
    }
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& obstacle = scrolled("Obstacle", static_cast<float>(i) * 3.3f + 1, 0.5f, kGround);
        obstacle.AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
        obstacle.AddComponent<engine::BoxCollider>(glm::vec2(0.8f, 1));
    }
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& coin = scrolled("Coin", static_cast<float>(i) * 3.3f + 2, 1.5f, kItems);
        coin.AddComponent<engine::CircleCollider>(0.3f).SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& zone = scrolled("Arch", static_cast<float>(i) * 5, 2, kZone);
        zone.AddComponent<engine::BoxCollider>(glm::vec2(1, 4)).SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& unit = s.CreateObject(i == 0 ? "Player" : "Unit");
        unit.SetPosition({static_cast<float>(i) * 2.2f - 20, 0.6f + lift, 0});
        unit.SetLayer(i == 0 ? kPlayer : kEnemy);
        auto& body = unit.AddComponent<engine::Rigidbody>();
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        body.SetGravityScale(3);
        unit.AddComponent<engine::BoxCollider>(glm::vec2(0.6f, 1));
        engine::GameObject& strike = s.CreateObject("StrikePoint", &unit);
        strike.SetLocalPosition({0.5f, 0, 0});
        strike.AddComponent<engine::CircleCollider>(0.2f).SetTrigger(true);
        unit.AddComponent<Hop>().phase = i * 4;
        if (i > 0) unit.AddComponent<Scroll>();
        probe.units.push_back(&unit);
    }
}

// `copies` streets one above the other, 50 units apart, sharing one set of probes.
inline void BuildStreets(engine::Scene& s, int copies) {
    Probes& probe = s.CreateObject("Probes").AddComponent<Probes>();
    for (int copy = 0; copy < copies; ++copy)
        AddStreet(s, probe, 50.0f * static_cast<float>(copy));
}

inline void Build(engine::Scene& s) {
    BuildStreets(s, 1);
}

// The game's kind of matrix: pick-ups, zones and units mostly out of each other's way.
inline void ApplyCollisions(engine::LayerCollisionMatrix& m) {
    m.IgnoreAll(kItems);
    m.IgnoreAll(kZone);
    m.Ignore(kZone, kPlayer, false);
    m.Ignore(kEnemy, kEnemy);
    m.Ignore(kEnemy, kPlayer);
}

} // namespace street
