// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

#include <functional>

using namespace engine;

namespace {

// A row of 300 static boxes two units apart along y = 0 ("Box0" at x 0 to "Box299"),
// and "Parent" at (0, 10) with a box of its own and five child boxes beside it.
struct Row {
    static constexpr int kRow = 300;

    engine::LogCapture log;
    engine::Engine engine;
    PhysicsWorld* physics = &engine.AddSystem<PhysicsWorld>();
    std::vector<GameObject*> row;
    std::vector<GameObject*> children;
    GameObject* parent = nullptr;

    Row() {
        engine.AddScene([this](Scene& s) {
            for (int i = 0; i < kRow; ++i)
                row.push_back(&Box(s, "Box" + std::to_string(i), {2.0f * float(i), 0}));
            parent = &Box(s, "Parent", {0, 10});
            for (int i = 0; i < 5; ++i)
                children.push_back(&Box(s, "Child" + std::to_string(i), {2.0f * float(i) + 2, 0}, parent));
        });
        engine.LoadSceneNow(0);
        // One frame runs before a test makes its changes, so they act on a scene that is already
        // running.
        engine.StepFrames(1, physics_test::kFrame);
    }
    static GameObject& Box(Scene& s, const std::string& name, glm::vec2 at, GameObject* under = nullptr) {
        GameObject& o = s.CreateObject(name, under);
        // A local position, so for a child it counts from its parent: "Child1" at (4, 0) under
        // "Parent" at (0, 10) stands at (4, 10).
        o.SetLocalPosition({at, 0});
        o.AddComponent<BoxCollider>(glm::vec2(1, 1));
        return o;
    }
    // The colliders a query looked at.
    uint64_t SyncedByQuery() {
        // The counter is a running total, so the cost of one query is the difference around it.
        const uint64_t before = physics->collidersSynced();
        // The point lies far from the boxes. The query is made for the syncing it sets off, and
        // its result is not needed.
        physics->OverlapPoint({-100, -100});
        return physics->collidersSynced() - before;
    }
    // Gives the name of the object at a point, or an empty string when nothing is there, so a
    // table row can expect a miss as plainly as a hit.
    std::string At(glm::vec2 point) {
        const Collider* c = physics->OverlapPoint(point);
        return c ? c->gameObject().name() : "";
    }
};

} // namespace

// Every query after any transform write looked at every collider, so a unit that
// moved itself and then probed paid for the whole street, once per probe.
TEST(PhysicsSync, AQueryLooksOnlyAtTheCollidersMovedSinceTheLastOne) {
    struct Case {
        const char* what;
        std::function<void(Row&)> change;
        uint64_t synced;
    };
    // The cases share one scene and run in this order, so their changes add up. Re-parenting
    // "Box5" has to come after the parent's move: placed before it, that move would sync 7
    // colliders instead of 6.
    const Case cases[] = {
        {"nothing written", [](Row&) {}, 0},
        {"one box of 300 moved",
         [](Row& t) {
             t.row[150]->Translate({0, 0.5f, 0});
         },
         1},
        {"one box moved three times",
         [](Row& t) {
             // Three writes to one object must count once, so a collider already waiting to be
             // synced is not listed again.
             for (int i = 0; i < 3; ++i)
                 t.row[7]->Translate({0, 0.1f, 0});
         },
         1},
        {"two boxes moved",
         [](Row& t) {
             t.row[1]->Translate({0, 0.5f, 0});
             t.row[2]->Translate({0, 0.5f, 0});
         },
         2},
        {"one box turned",
         [](Row& t) {
             t.row[3]->SetEulerAngles({0, 0, 30});
         },
         1},
        {"one box scaled",
         [](Row& t) {
             t.row[4]->SetLocalScale({2, 2, 1});
         },
         1},
        {"a parent moved: its box and its children's",
         [](Row& t) {
             // The parent's own box and the five children's boxes make 6, though only one
             // transform was written.
             t.parent->Translate({1, 0, 0});
         },
         6},
        {"one child moved",
         [](Row& t) {
             t.children[2]->Translate({0, 1, 0});
         },
         1},
        {"a box re-parented", [](Row& t) { t.row[5]->SetParent(t.parent); }, 1},
        {"a box switched off and on",
         [](Row& t) {
             t.row[6]->SetActive(false);
             t.row[6]->SetActive(true);
         },
         1},
    };
    Row scene;
    for (const Case& c : cases) {
        // Uses up whatever the scene or the previous case left pending, so the count below belongs
        // to this change alone.
        scene.SyncedByQuery();
        c.change(scene);
        EXPECT_EQ(scene.SyncedByQuery(), c.synced) << c.what;
        // Asking again must cost nothing, which shows that a query clears the pending changes it
        // has dealt with.
        EXPECT_EQ(scene.SyncedByQuery(), 0u) << c.what << ", asked again";
    }
}

TEST(PhysicsSync, QueriesSeeEveryChangeAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Row&)> change;
        glm::vec2 probe;
        const char* found;
    };
    const Case cases[] = {
        {"moved",
         [](Row& t) {
             t.row[10]->SetPosition({20, 5, 0});
         },
         {20, 5},
         "Box10"},
        {"moved away",
         [](Row& t) {
             t.row[10]->SetPosition({20, 5, 0});
         },
         {20, 0},
         ""},
        {"moved twice between two queries",
         [](Row& t) {
             t.row[10]->SetPosition({20, 5, 0});
             // The query in the middle consumes the first move. The second must mark the collider
             // again, or the box would still be found at y 5.
             t.physics->OverlapPoint({20, 5});
             t.row[10]->SetPosition({20, -5, 0});
         },
         {20, -5},
         "Box10"},
        {"a parent moved carries its children",
         [](Row& t) {
             t.parent->Translate({0, 5, 0});
         },
         {4, 15},
         "Child1"},
        {"re-parented under a moved parent",
         [](Row& t) {
             // Re-parenting keeps the world position, so the box stays at (20, 0) and then rises
             // by 5 with its new parent.
             t.row[10]->SetParent(t.parent);
             t.parent->Translate({0, 5, 0});
         },
         {20, 5},
         "Box10"},
        {"deactivated", [](Row& t) { t.row[10]->SetActive(false); }, {20, 0}, ""},
        {"deactivated, moved and reactivated",
         [](Row& t) {
             t.row[10]->SetActive(false);
             t.row[10]->SetPosition({20, 5, 0});
             t.row[10]->SetActive(true);
         },
         {20, 5},
         "Box10"},
        {"a parent moved while a child was off, then the child on",
         [](Row& t) {
             t.children[1]->SetActive(false);
             t.parent->Translate({0, 5, 0});
             // This query uses up the parent's move while the child is off. Switched on again, the
             // child must take its place from the current transform: (0, 15) plus (4, 0).
             t.physics->OverlapPoint({0, 0});
             t.children[1]->SetActive(true);
         },
         {4, 15},
         "Child1"},
        {"layer changed", [](Row& t) { t.row[10]->SetLayer(6); }, {20, 0}, "Box10"},
        {"scaled",
         [](Row& t) {
             // Three times as wide, the box reaches from 18.5 to 21.5. The probe at 21.2 would
             // miss the unscaled box, which ends at 20.5.
             t.row[10]->SetLocalScale({3, 1, 1});
         },
         {21.2f, 0},
         "Box10"},
        {"turned",
         [](Row& t) {
             // Turned by 45 degrees, the box has a corner about 0.707 above its centre, so 0.65 is
             // a hit. Upright, it ends at 0.5.
             t.row[10]->SetEulerAngles({0, 0, 45});
         },
         {20, 0.65f},
         "Box10"},
        {"mirrored child",
         [](Row& t) {
             // The offset puts the shape's centre at 2.6, mirrored to -2.6, so it spans -3.1 to
             // -2.1. The probe at -2.9 misses if only the object's position is mirrored and not
             // the offset too.
             t.children[0]->GetComponent<Collider>()->SetOffset({0.6f, 0});
             t.physics->OverlapPoint({0, 0});
             t.parent->SetEulerAngles({0, 180, 0});
         },
         {-2.9f, 10},
         "Child0"},
    };
    for (const Case& c : cases) {
        // A fresh scene for every case, so "Box10" starts at (20, 0) however the earlier cases
        // moved it.
        Row t;
        c.change(t);
        EXPECT_EQ(t.At(c.probe), c.found) << c.what;
    }
}

TEST(PhysicsSync, ABodyMovedByCodeAfterAStepIsFoundWhereTheCodePutIt) {
    Row t;
    GameObject& crate = t.engine.scene().CreateObject("Crate");
    crate.SetPosition({0, 30, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>(glm::vec2(1, 1));
    t.engine.StepFrames(2, physics_test::kFrame); // the simulation writes the crate's place back
    crate.SetPosition({50, 30, 0});
    EXPECT_EQ(t.At({50, 30}), "Crate");
    // A second write with no step in between, after a query has already dealt with the first. It
    // must be noticed as well, and the place just left must be empty.
    crate.SetPosition({60, 30, 0});
    EXPECT_EQ(t.At({60, 30}), "Crate");
    EXPECT_EQ(t.At({50, 30}), "");
}
