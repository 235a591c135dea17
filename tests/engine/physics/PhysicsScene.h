// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace physics_test {

// Gives the physics tests a running engine, short ways to build objects in it, and a record of
// trigger callbacks. The fixture adds the physics world, loads an empty scene and then leaves it
// to the test to build objects and step frames. Listeners attached with Listen write into the
// fixture's one list of events, so the order of callbacks across objects is kept.
constexpr double kFrame = 1.0 / 60.0;

// Writes every trigger callback of its object as "<object> enter <other object>".
class TriggerLog final : public engine::Component {
public:
    // Not owned; while it is null nothing is written.
    std::vector<std::string>* lines = nullptr;
    // Optional hook for a test, called after the line is written; the flag is true on enter and
    // false on leave.
    std::function<void(engine::Collider&, bool)> onTrigger;

protected:
    void OnTriggerEnter(engine::Collider& other) override { Record(other, true); }
    void OnTriggerLeave(engine::Collider& other) override { Record(other, false); }

private:
    void Record(engine::Collider& other, bool enter) {
        if (lines)
            lines->push_back(gameObject().name() + (enter ? " enter " : " leave ") +
                             other.gameObject().name());
        if (onTrigger) onTrigger(other, enter);
    }
};

// An engine with a physics world and an empty scene; tests build what they need in it.
class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        physics = &engine.AddSystem<engine::PhysicsWorld>();
        // This empty scene takes index 0, so a scene added by a test is loaded as 1.
        engine.AddScene([](engine::Scene&) {});
        engine.LoadSceneNow(0);
    }

    engine::Scene& scene() { return engine.scene(); }
    // Steps of fixed length keep the results repeatable: 120 frames are two seconds.
    void Frames(int count) { engine.StepFrames(count, kFrame); }

    // With a parent the place is local to it, otherwise it is in the world; z is 0 either way. The
    // layer is set before the callers add a collider.
    engine::GameObject& Object(const std::string& name, glm::vec2 at, int layer = 0,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene().CreateObject(name, parent);
        o.SetLayer(layer);
        if (parent)
            o.SetLocalPosition({at, 0});
        else
            o.SetPosition({at, 0});
        return o;
    }
    // A static box: the floor and walls of most tests.
    engine::GameObject& Block(const std::string& name, glm::vec2 at, glm::vec2 size, int layer = 0) {
        engine::GameObject& o = Object(name, at, layer);
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }
    // A dynamic box of the given size.
    engine::GameObject& Crate(const std::string& name, glm::vec2 at, glm::vec2 size = {1, 1}, int layer = 0) {
        engine::GameObject& o = Object(name, at, layer);
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }
    engine::Rigidbody& BodyOf(engine::GameObject& o) { return Must(o.GetComponent<engine::Rigidbody>()); }
    engine::Collider& ColliderOf(engine::GameObject& o) { return Must(o.GetComponent<engine::Collider>()); }
    // Throws instead of handing back a null reference, so a wrongly built scene fails its test
    // with a message.
    template <class T> static T& Must(T* found) {
        if (!found) throw std::logic_error("the test scene lacks a component it built");
        return *found;
    }
    float Y(const engine::GameObject& o) const { return o.position().y; }
    float X(const engine::GameObject& o) const { return o.position().x; }
    TriggerLog& Listen(engine::GameObject& o) {
        auto& listener = o.AddComponent<TriggerLog>();
        listener.lines = &events;
        return listener;
    }

    // Declared before the engine, so it is built first and destroyed last and is there for the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    // Owned by the engine; it stays valid when a scene is loaded again.
    engine::PhysicsWorld* physics = nullptr;
    std::vector<std::string> events;
};

} // namespace physics_test
