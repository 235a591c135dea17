// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using engine::Engine;
using engine::Scene;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LifeOrder {
    const char* name;
    // Which of three engines (0, 1, 2) go, in turn, after all three were made in order.
    std::array<int, 3> destroyed;
};

// Each engine saved the one that was current when it was made and gave the place
// back to it when it went, even when that one had gone first: Current() then
// named a freed engine.
TEST(CurrentEngine, IsTheNewestLiveEngineInEveryOrderOfDestruction) {
    const LifeOrder orders[] = {
        {"newest first", {2, 1, 0}},
        {"oldest first", {0, 1, 2}},
        {"middle first, then oldest", {1, 0, 2}},
        {"middle first, then newest", {1, 2, 0}},
        {"oldest, then newest", {0, 2, 1}},
        {"newest, then oldest", {2, 0, 1}},
    };
    for (const LifeOrder& order : orders) {
        SCOPED_TRACE(order.name);
        std::array<std::unique_ptr<Engine>, 3> engines;
        for (auto& e : engines) {
            e = std::make_unique<Engine>();
            EXPECT_EQ(Engine::Current(), e.get());
        }
        for (int gone : order.destroyed) {
            engines[static_cast<size_t>(gone)].reset();
            Engine* newest = nullptr;
            for (auto& e : engines) {
                if (e) newest = e.get();
            }
            EXPECT_EQ(Engine::Current(), newest);
        }
        EXPECT_EQ(Engine::Current(), nullptr);
    }
}

// Runs a callback from its frame hook and records which engine is current in its hooks.
class SeesCurrent final : public engine::Component {
public:
    std::function<void()> inFrame;
    Engine** seenInFrame = nullptr;
    Engine** seenInDestroy = nullptr;

protected:
    void OnFrame() override {
        *seenInFrame = Engine::Current();
        if (inFrame) inFrame();
    }
    void OnDestroy() override { *seenInDestroy = Engine::Current(); }
};

TEST(CurrentEngine, IsTheEngineWhoseFrameOrTeardownRuns) {
    Engine* seenInFrame = nullptr;
    Engine* seenInDestroy = nullptr;
    Engine* seenAfterInner = nullptr;
    auto older = std::make_unique<Engine>();
    SeesCurrent* hooks = nullptr;
    older->AddScene([&](Scene& s) {
        hooks = &s.CreateObject("Hooks").AddComponent<SeesCurrent>();
        hooks->seenInFrame = &seenInFrame;
        hooks->seenInDestroy = &seenInDestroy;
    });
    older->LoadSceneNow(0);
    auto newer = std::make_unique<Engine>();
    hooks->inFrame = [&] {
        // An engine made, stepped and freed inside another's frame gives the place back to
        // the engine whose frame runs, and so does a newer one freed there.
        Engine inner;
        inner.Step(kFrame);
        newer.reset();
        seenAfterInner = Engine::Current();
    };
    older->Step(kFrame);
    EXPECT_EQ(seenInFrame, older.get());
    EXPECT_EQ(seenAfterInner, older.get());
    EXPECT_EQ(Engine::Current(), older.get());
    Engine* const olderAddress = older.get();
    older.reset();
    EXPECT_EQ(seenInDestroy, olderAddress);
    EXPECT_EQ(Engine::Current(), nullptr);
}

} // namespace
