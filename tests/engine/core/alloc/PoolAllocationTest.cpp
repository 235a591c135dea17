// SPDX-License-Identifier: GPL-3.0-or-later
// Its own program: it replaces the global allocator to count allocations,
// which must not leak into the other tests.
#include "engine/core/Core.h"

#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "support/CountingAllocator.h"

using testing_support::g_allocations;
using testing_support::g_counting;

namespace {

using engine::GameObject;
using engine::Scene;

constexpr double kFrame = 1.0 / 60.0;

// A piece of a pooled copy: counts what it hears. The orders differ so that
// activation has a batch to put in order.
class Piece final : public engine::Component {
public:
    explicit Piece(int order) : _order(order) {}
    int ExecutionOrder() const override { return _order; }
    long enables = 0;
    long frames = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnFrame() override { ++frames; }

private:
    int _order;
};

void BuildCopy(GameObject& root) {
    root.AddComponent<Piece>(5);
    root.AddComponent<Piece>(-3);
    for (int i = 0; i < 2; ++i) {
        GameObject& child = root.scene().CreateObject("Part", &root);
        child.AddComponent<Piece>(1 - i);
        child.AddComponent<Piece>(-1);
    }
}

// Each frame takes three copies out of an inactive pool (placed under the world,
// then switched on) and gives back the three it took the frame before.
class PoolDriver final : public engine::Component {
public:
    GameObject* poolRoot = nullptr;
    GameObject* world = nullptr;
    std::vector<GameObject*> free;
    std::vector<GameObject*> taken;

protected:
    void OnFrame() override {
        for (GameObject* copy : taken) {
            copy->SetActive(false);
            copy->SetParent(poolRoot, false);
            free.push_back(copy);
        }
        taken.clear();
        for (int i = 0; i < 3; ++i) {
            GameObject* copy = free.front();
            free.erase(free.begin());
            copy->SetParent(world, false);
            copy->SetPosition({static_cast<float>(i), 1, 0});
            copy->SetActive(true);
            taken.push_back(copy);
        }
    }
};

// Switching a built subtree on and off put its components in order with a sort
// that takes a buffer from the heap each time: every pool take and return allocated.
TEST(PoolSteadyPlay, TakingAndReturningCopiesAllocatesNothing) {
    engine::LogCapture quiet;
    engine::Engine e;
    PoolDriver* driver = nullptr;
    e.AddScene([&](Scene& s) {
        GameObject& copied = s.CreateTemplate("Shot", &BuildCopy);
        GameObject& poolRoot = s.CreateObject("Pool");
        poolRoot.SetActive(false);
        GameObject& world = s.CreateObject("World");
        driver = &s.CreateObject("Driver").AddComponent<PoolDriver>();
        driver->poolRoot = &poolRoot;
        driver->world = &world;
        driver->free.reserve(8);
        driver->taken.reserve(8);
        for (int i = 0; i < 6; ++i) {
            engine::CopyPlacement placement;
            placement.parent = &poolRoot;
            placement.active = false;
            driver->free.push_back(&s.Instantiate(copied, placement));
        }
    });
    e.LoadSceneNow(0);
    e.StepFrames(30, kFrame); // every copy has been taken and given back, every list has grown

    std::vector<Piece*> pieces;
    e.scene().FindAllOfType(pieces, true);
    long enablesBefore = 0;
    for (Piece* p : pieces)
        enablesBefore += p->enables;
    g_allocations = 0;
    g_counting = true;
    e.StepFrames(60, kFrame);
    g_counting = false;
    long enables = -enablesBefore;
    for (Piece* p : pieces)
        enables += p->enables;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(enables, 60 * 3 * 6); // three copies of six pieces switched on every frame
}

// Hears one message by name.
class Listener final : public engine::Component {
public:
    int heard = 0;
    void Hear() { ++heard; }
    void DescribeMessages(engine::MessageTable& table) override { table.Add("Hear", &Listener::Hear); }
};

// The message table of a type was built by the first message sent to one of its components: a
// clip's event reaching a kind of unit for the first time in the middle of play allocated.
TEST(MessagesInPlay, TheFirstMessageToAComponentsTypeAllocatesNothing) {
    engine::Engine e;
    e.AddScene([](Scene& s) { s.CreateObject("Listener").AddComponent<Listener>(); });
    e.LoadSceneNow(0);
    e.StepFrames(2, kFrame);
    GameObject& o = *e.scene().Find("Listener");
    Listener& listener = *o.GetComponent<Listener>();
    g_allocations = 0;
    g_counting = true;
    const bool heard = o.SendMessage("Hear");
    g_counting = false;
    EXPECT_TRUE(heard);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(g_allocations, 0);
}

// Copies made in the middle of play join the scene's order at the next frame: the merge took a
// fresh buffer from the heap every time. Once the scene's lists have grown, the frame that takes
// the new components in allocates nothing (making the copy itself does).
TEST(CopiesInPlay, TheFrameThatTakesNewComponentsInAllocatesNothing) {
    engine::Engine e;
    GameObject* copied = nullptr;
    e.AddScene([&](Scene& s) {
        for (int i = 0; i < 6; ++i)
            BuildCopy(s.CreateObject("Standing"));
        copied = &s.CreateTemplate("Copied", &BuildCopy);
    });
    e.LoadSceneNow(0);
    Scene& s = e.scene();
    ASSERT_NE(copied, nullptr);
    const auto makeAndTakeIn = [&](bool count) {
        GameObject& copy = s.Instantiate(*copied, glm::vec3{1, 1, 0}, glm::quat(1, 0, 0, 0));
        g_allocations = 0;
        g_counting = count;
        e.StepFrames(1, kFrame);
        g_counting = false;
        s.Destroy(copy);
        e.StepFrames(1, kFrame);
    };
    for (int i = 0; i < 4; ++i)
        makeAndTakeIn(false);
    long total = 0;
    for (int i = 0; i < 10; ++i) {
        makeAndTakeIn(true);
        total += g_allocations;
    }
    EXPECT_EQ(total, 0);
}

} // namespace
