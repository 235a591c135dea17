// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/EventBus.h"
#include "Code/World/Data.h"
#include "engine/core/Core.h"
#include "engine/platform/PreferenceStore.h"
#include <string>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A game test starts from a fresh process state: no handlers on the bus,
// Data at its launch values, and its own in-memory preference store.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        EventBus::ClearAllForTests();
        Data::ResetForTests();
        store = std::make_shared<engine::PreferenceStore>();
        engine.SetService(store);
    }
    ~GameFixture() override {
        engine.Shutdown();
        EventBus::ClearAllForTests();
        Data::ResetForTests();
    }

    void Load(std::function<void(engine::Scene&)> build) {
        engine.AddScene(std::move(build));
        engine.LoadSceneNow(engine.sceneCount() - 1);
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60.0); }
    // The first object of that name in the scene, hidden ones included.
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                if (o.name() == name) found = &o;
                return found == nullptr;
            },
            true);
        return found;
    }

    engine::LogCapture log;
    engine::Engine engine;
    std::shared_ptr<engine::PreferenceStore> store;
};
