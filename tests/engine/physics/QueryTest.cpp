// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsScene.h"

#include <cmath>

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Checks what overlap queries and rays find, in which order, and how soon they see a change. The
// fixture lays out a fixed row of shapes, and two tables run queries against it, comparing names
// joined in result order. Results are sorted by z, lowest first, and then by the order in which
// colliders first entered physics. The tests after the tables move, switch, reshape or relayer a
// collider and mostly query again without stepping a frame, so the query itself has to notice the
// change.
constexpr uint32_t kDefault = 1u << 0;
constexpr uint32_t kGround = 1u << 6;

// A row of shapes along the x axis:
//   A  box 1x1 at 0 (Default)            P  triangle at (0, 5) (Default)
//   B  circle r 0.5 at 3, z -1 (Ground)  C  box 1x1 at 3, z +1 (Ground), made after all others
//   T  trigger box 1x1 at 6 (Ground)     Off  box at 9, collider disabled     Gone  box at 12, object
//   inactive
class QueryTest : public PhysicsScene {
protected:
    QueryTest() {
        Block("A", {0, 0}, {1, 1});
        GameObject& b = Object("B", {3, 0}, 6);
        b.AddComponent<CircleCollider>(0.5f);
        // Set afterwards because Object puts everything at z 0. B is made before C and also lies
        // lower, while A, which is older still, must come after B.
        b.SetPosition({3, 0, -1});
        Block("T", {6, 0}, {1, 1}, 6).GetComponent<Collider>()->SetTrigger(true);
        Block("Off", {9, 0}, {1, 1}, 6).GetComponent<Collider>()->SetEnabled(false);
        Block("Gone", {12, 0}, {1, 1}, 6).SetActive(false);
        Object("P", {0, 5}).AddComponent<PolygonCollider>(std::vector<glm::vec2>{{-1, 0}, {1, 0}, {0, 1}});
        Block("C", {3, 0}, {1, 1}, 6).SetPosition({3, 0, 1});
    }

    // Keeps the order of the list, so comparing the text checks the order as well as the content.
    static std::string Names(const std::vector<Collider*>& found) {
        std::string names;
        for (const Collider* c : found)
            names += (names.empty() ? "" : ",") + c->gameObject().name();
        return names;
    }
    // Null becomes empty text, which is how the tables write that nothing is found.
    static std::string Name(const Collider* c) { return c ? c->gameObject().name() : ""; }
};

enum class Kind { CircleFirst, CircleAll, AreaFirst, AreaAll };

struct OverlapCase {
    const char* what;
    Kind kind;
    glm::vec2 a;
    glm::vec2 b; // second corner; its x is the radius of a circle
    uint32_t mask;
    const char* expected;
};

TEST_F(QueryTest, OverlapsFindWhatTheyShouldInTheDocumentedOrder) {
    const uint32_t all = PhysicsWorld::kAllLayers;
    // Some of the numbers: a circle of radius 0.5 at y 1.1 reaches down to 0.6 and misses A, whose
    // top is at 0.5. The area from x 0.6 to 2.4 fits between A, ending at 0.5, and B and C,
    // starting at 2.5. The wide area gives B, A, T, C, by z -1, 0, 0 and 1, with A made before T;
    // P lies above it.
    const OverlapCase cases[] = {
        {"circle touching a box's side", Kind::CircleFirst, {0.9f, 0}, {0.5f, 0}, all, "A"},
        {"circle just short of a box", Kind::CircleFirst, {0, 1.1f}, {0.5f, 0}, all, ""},
        {"circle of radius 0 inside", Kind::CircleFirst, {0.2f, 0.2f}, {0, 0}, all, "A"},
        {"all: lower z first", Kind::CircleAll, {3, 0}, {0.1f, 0}, all, "B,C"},
        {"first is the first of all", Kind::CircleFirst, {3, 0}, {0.1f, 0}, all, "B"},
        {"mask leaves them out", Kind::CircleAll, {3, 0}, {0.1f, 0}, kDefault, ""},
        {"mask keeps them in", Kind::CircleAll, {3, 0}, {0.1f, 0}, kGround, "B,C"},
        {"triggers are found", Kind::CircleFirst, {6, 0}, {0.1f, 0}, all, "T"},
        {"disabled colliders are not", Kind::CircleAll, {9, 0}, {1, 0}, all, ""},
        {"inactive objects are not", Kind::CircleAll, {12, 0}, {1, 0}, all, ""},
        {"polygon", Kind::CircleFirst, {0, 5.9f}, {0.05f, 0}, all, "P"},
        {"beside the polygon's slope", Kind::CircleFirst, {0.8f, 5.8f}, {0.05f, 0}, all, ""},
        {"area over the whole row", Kind::AreaAll, {-1, -1}, {13, 1}, all, "B,A,T,C"},
        {"area corners swapped", Kind::AreaAll, {13, 1}, {-1, -1}, all, "B,A,T,C"},
        {"area corners crossed", Kind::AreaAll, {-1, 1}, {13, -1}, all, "B,A,T,C"},
        {"area first", Kind::AreaFirst, {13, 1}, {-1, -1}, all, "B"},
        {"area masked to ground", Kind::AreaAll, {-1, -1}, {13, 1}, kGround, "B,T,C"},
        {"area between the shapes", Kind::AreaAll, {0.6f, -1}, {2.4f, 1}, all, ""},
        {"flat area (a segment) across a box", Kind::AreaFirst, {-1, 0}, {1, 0}, all, "A"},
        {"area touching only the box's corner", Kind::AreaAll, {0.5f, 0.5f}, {1, 1}, all, "A"},
        {"empty mask", Kind::AreaAll, {-1, -1}, {13, 1}, 0, ""},
    };
    // Shared by the cases on purpose: a query that failed to clear it would carry names over from
    // the case before.
    std::vector<Collider*> found;
    for (const OverlapCase& c : cases) {
        std::string got;
        switch (c.kind) {
        case Kind::CircleFirst:
            got = Name(physics->OverlapCircle(c.a, c.b.x, c.mask));
            break;
        case Kind::CircleAll: {
            const int count = physics->OverlapCircleAll(c.a, c.b.x, c.mask, found);
            EXPECT_EQ(count, static_cast<int>(found.size())) << c.what;
            got = Names(found);
            // The form that returns a new list must agree with the one that fills the caller's.
            EXPECT_EQ(Names(physics->OverlapCircleAll(c.a, c.b.x, c.mask)), got) << c.what;
            break;
        }
        case Kind::AreaFirst:
            got = Name(physics->OverlapArea(c.a, c.b, c.mask));
            break;
        case Kind::AreaAll:
            physics->OverlapAreaAll(c.a, c.b, c.mask, found);
            got = Names(found);
            EXPECT_EQ(Names(physics->OverlapAreaAll(c.a, c.b, c.mask)), got) << c.what;
            break;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// The hitDistance is measured along the ray in world units, whatever the length of direction, and
// is not looked at when expected is empty.
struct RayCase {
    const char* what;
    glm::vec2 origin;
    glm::vec2 direction;
    float distance;
    uint32_t mask;
    const char* expected;
    float hitDistance;
};

TEST_F(QueryTest, RaysReportTheNearestHitOrTheShapeTheyStartIn) {
    const uint32_t all = PhysicsWorld::kAllLayers;
    // From x -3 to A's near side at -0.5 is 2.5. From 4.5 to the side of T at 5.5 is 1, and from y
    // 9 down to the tip of P at 6 is 3. B and C both begin at 2.5 from the origin, so the lower z
    // decides for B.
    const RayCase cases[] = {
        {"hits the near side", {-3, 0}, {1, 0}, 10, all, "A", 2.5f},
        {"direction need not be unit length", {-3, 0}, {4, 0}, 10, all, "A", 2.5f},
        {"too short", {-3, 0}, {1, 0}, 2, all, "", 0},
        {"starts inside", {0.1f, 0}, {1, 0}, 10, all, "A", 0},
        {"starts inside with no length", {0.1f, 0}, {0, 0}, 0, all, "A", 0},
        {"inside a masked-out shape: the next one, ties by z", {0, 0}, {1, 0}, 10, kGround, "B", 2.5f},
        {"passes over disabled and inactive", {7, 0}, {1, 0}, 20, all, "", 0},
        {"finds triggers", {4.5f, 0}, {1, 0}, 10, all, "T", 1},
        {"from above onto the polygon", {0, 9}, {0, -1}, 10, all, "P", 3},
        {"misses upwards", {0, 0.6f}, {0, 1}, 3, all, "", 0},
    };
    for (const RayCase& c : cases) {
        const RaycastHit hit = physics->Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(Name(hit.collider), c.expected) << c.what;
        EXPECT_EQ(static_cast<bool>(hit), *c.expected != '\0') << c.what;
        // A miss has no distance or point to compare.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f) << c.what;
        // Normalizing a zero vector would divide by zero and give NaN, so the ray without length
        // keeps a zero direction and its point is the origin.
        const glm::vec2 unit = glm::length(c.direction) > 0 ? glm::normalize(c.direction) : glm::vec2(0);
        EXPECT_NEAR(glm::distance(hit.point, c.origin + unit * c.hitDistance), 0.0f, 1e-4f) << c.what;
    }
    const RaycastHit side = physics->Raycast({-3, 0}, {1, 0}, 10);
    EXPECT_EQ(side.normal, glm::vec2(-1, 0));
    // The share of the ray's length used up: 2.5 of 10.
    EXPECT_NEAR(side.fraction, 0.25f, 1e-5f);
    const RaycastHit inside = physics->Raycast({0.1f, 0}, {0, 2}, 10);
    // A ray that starts inside has no side to report, so the normal is the reversed direction at
    // unit length: (0, 2) gives (0, -1).
    EXPECT_EQ(inside.normal, glm::vec2(0, -1));
}

TEST_F(QueryTest, AStaticColliderMovedByItsTransformIsFoundAtItsNewPlace) {
    GameObject& a = *scene().Find("A");
    // No frame is stepped before the three queries below.
    a.SetPosition({-20, 4, 0});
    EXPECT_EQ(physics->OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Name(physics->OverlapPoint({-20, 4})), "A");
    EXPECT_EQ(Name(physics->Raycast({-25, 4}, {1, 0}, 10).collider), "A");
    // And so do the contacts: a body dropped there lands on it.
    GameObject& crate = Crate("Crate", {-20, 7});
    Frames(120);
    // The top of A is now at 4.5, and half a crate above that is 5.
    EXPECT_NEAR(Y(crate), 5.0f, 0.03f);
}

TEST_F(QueryTest, ALayerChangeIsSeenByTheNextQuery) {
    GameObject& a = *scene().Find("A");
    EXPECT_EQ(physics->OverlapPoint({0, 0}, kGround), nullptr);
    a.SetLayer(6);
    // The same point and mask found nothing before the layer change.
    EXPECT_EQ(Name(physics->OverlapPoint({0, 0}, kGround)), "A");
    EXPECT_EQ(physics->OverlapPoint({0, 0}, kDefault), nullptr);
}

TEST_F(QueryTest, ColliderSwitchedOffAndOnIsSeenAtOnce) {
    Collider& t = *scene().Find("T")->GetComponent<Collider>();
    t.SetEnabled(false);
    EXPECT_EQ(physics->OverlapPoint({6, 0}), nullptr);
    // The collider's own test must agree with the world's query while it is off.
    EXPECT_FALSE(t.OverlapPoint({6, 0}));
    t.SetEnabled(true);
    EXPECT_EQ(physics->OverlapPoint({6, 0}), &t);
    EXPECT_TRUE(t.OverlapPoint({6, 0}));
}

TEST_F(QueryTest, ShapeChangesAreSeenByTheNextQuery) {
    auto& a = *scene().Find("A")->GetComponent<BoxCollider>();
    a.SetSize({4, 1});
    // Half of the new width is 2, so 1.8 is inside; the old half width of 0.5 would miss it.
    EXPECT_EQ(Name(physics->OverlapPoint({1.8f, 0})), "A");
    // Moves the shape and not the object, which stays at y 0.
    a.SetOffset({0, 10});
    EXPECT_EQ(physics->OverlapPoint({1.8f, 0}), nullptr);
    EXPECT_EQ(Name(physics->OverlapPoint({1.8f, 10})), "A");
}

TEST_F(QueryTest, ABodysCollidersAreFoundWhereTheSimulationPutThem) {
    GameObject& crate = Crate("Crate", {20, 10});
    Frames(30);
    const glm::vec2 at{X(crate), Y(crate)};
    // Makes sure the crate has dropped well clear of its start: its top is then below 9.5, so the
    // query at y 10 must find nothing.
    ASSERT_LT(at.y, 9.0f);
    EXPECT_EQ(physics->OverlapPoint(at), &ColliderOf(crate));
    EXPECT_EQ(physics->OverlapPoint({20, 10}), nullptr);
}

TEST_F(QueryTest, ResultsComeInTheOrderTheCollidersFirstEnteredPhysics) {
    // Same z everywhere: the order is the order of first entry, kept across a switch off and on.
    std::vector<Collider*> made;
    made.reserve(5);
    // At x 40 the stack is away from the fixture's row, so nothing else can enter the results.
    for (int i = 0; i < 5; ++i)
        made.push_back(&ColliderOf(Block("Stack" + std::to_string(i), {40, 0}, {1, 1})));
    // Two ways of leaving and coming back are tried, by the component here and by the whole object
    // below; neither may send the collider to the end.
    made[1]->SetEnabled(false);
    made[1]->SetEnabled(true);
    made[3]->gameObject().SetActive(false);
    made[3]->gameObject().SetActive(true);
    std::vector<Collider*> found;
    physics->OverlapCircleAll({40, 0}, 0.1f, PhysicsWorld::kAllLayers, found);
    EXPECT_EQ(found, made);
    EXPECT_EQ(physics->OverlapCircle({40, 0}, 0.1f), made[0]);
}

TEST_F(QueryTest, RepeatedQueriesReuseTheCallersBuffer) {
    std::vector<Collider*> found;
    // Room for more than the four results, so the query has no reason to grow the list.
    found.reserve(8);
    const Collider* const* storage = found.data();
    for (int i = 0; i < 100; ++i)
        physics->OverlapAreaAll({-1, -1}, {13, 1}, PhysicsWorld::kAllLayers, found);
    // The same storage after 100 calls shows that the list was refilled in place; the size of 4
    // shows that it was cleared each time.
    EXPECT_EQ(found.data(), storage);
    EXPECT_EQ(found.size(), 4u);
}

} // namespace
