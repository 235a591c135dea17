// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Recorder.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::Scene;
using testing_support::Recorder;

namespace {

// Builds small scenes through an Engine and checks how objects are copied from templates, looked
// up by type, name or tag, and sent messages by name. Builders are registered with AddScene and
// LoadSceneNow(0) loads the scene, so the objects they make can be used only after that call. In
// the template tests Shot writes its hooks into the fixture's Recorder, and the order of those
// strings is what shows when a copy is created, enabled and disabled. The lookup and message tests
// read results from component fields instead.
constexpr double kFrame = 1.0 / 60.0;

// Has no tie to engine::Component, so a lookup by this type must match a component by an interface
// it implements.
struct Damageable {
    virtual ~Damageable() = default;
    virtual void Hit(int) = 0;
};
struct Unit : engine::Component, Damageable {
    int hp = 3;
    void Hit(int d) override { hp -= d; }
};
struct Cyborg final : Unit {};
struct Marker final : engine::Component {};

struct Shot final : engine::Component {
    float speed = 0;
    Recorder* recorder = nullptr;
    // The single value fills all three coordinates with -1, a place no test uses, so a creation
    // hook that never ran can't pass for one that saw (3, 4, 0).
    glm::vec3 positionAtCreate{-1};
    void OnCreate() override {
        positionAtCreate = gameObject().position();
        // Without a recorder the hooks stay silent, so a Shot can be used where no order is
        // checked.
        if (recorder) recorder->Add(gameObject(), "create");
    }
    void OnEnable() override {
        if (recorder) recorder->Add(gameObject(), "enable");
    }
    void OnDisable() override {
        if (recorder) recorder->Add(gameObject(), "disable");
    }
};

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        e.AddScene([this](Scene& s) {
            // The recorder and speed are set after AddComponent returns; that is early enough
            // because no hook runs on the template itself.
            templ = &s.CreateTemplate("Boolet", [this](GameObject& root) {
                auto& shot = root.AddComponent<Shot>();
                shot.speed = 12.5f;
                shot.recorder = &r;
                root.SetTag("Wave");
                s_childName = "Tail";
                root.scene().CreateObject("Tail", &root).AddComponent<Marker>();
            });
            pool = &s.CreateObject("Pool");
        });
        e.LoadSceneNow(0);
    }
    engine::LogCapture log;
    // Declared before the engine and so destroyed after it: a hook that runs while the engine is
    // torn down still finds its recorder alive.
    Recorder r;
    Engine e;
    GameObject* templ = nullptr;
    GameObject* pool = nullptr;
    std::string s_childName;
};

TEST_F(Templates, ATemplateStaysInactiveAndIsReadableWithoutCopying) {
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_FLOAT_EQ(templ->GetComponent<Shot>()->speed, 12.5f);
    EXPECT_TRUE(r.calls.empty()); // no hook ran on the template
    EXPECT_EQ(e.scene().Find("Boolet"), nullptr);
}

TEST_F(Templates, ACopyIsAFreshHierarchyWithTheTemplatesName) {
    GameObject& copy = e.scene().Instantiate(*templ);
    EXPECT_EQ(copy.name(), "Boolet");
    EXPECT_EQ(copy.tag(), "Wave");
    EXPECT_TRUE(copy.activeInHierarchy());
    ASSERT_NE(copy.FindChild("Tail"), nullptr);
    EXPECT_NE(copy.FindChild("Tail"), templ->FindChild("Tail"));
    // Writing 1 to the copy must leave the template at 12.5, or later copies would inherit the
    // change.
    copy.GetComponent<Shot>()->speed = 1;
    EXPECT_FLOAT_EQ(templ->GetComponent<Shot>()->speed, 12.5f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Boolet.create", "Boolet.enable"}));
}

// OnCreate stores the position it sees, so a copy moved only after its hooks would fail here even
// though it ended up in the right place.
TEST_F(Templates, ACopyAtAPlaceIsPlacedBeforeItsCreationHook) {
    GameObject& copy = e.scene().Instantiate(*templ, {3, 4, 0}, engine::Rotation::Euler(0, 180, 0));
    EXPECT_EQ(copy.GetComponent<Shot>()->positionAtCreate, glm::vec3(3, 4, 0));
    EXPECT_EQ(copy.eulerAngles().y, 180.0f);
}

TEST_F(Templates, APooledCopyIsCreatedActiveThenParentedAndDeactivated) {
    engine::CopyPlacement placement;
    placement.parent = pool;
    placement.active = false;
    GameObject& copy = e.scene().Instantiate(*templ, placement);
    EXPECT_EQ(copy.parent(), pool);
    EXPECT_FALSE(copy.activeSelf());
    // The copy goes through its creation and enable hooks although it was asked for inactive; the
    // disable follows.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Boolet.create", "Boolet.enable", "Boolet.disable"}));
    copy.SetActive(true);
    // Pool is active, so switching the copy on is enough to enable it, and after a whole frame
    // that enable is still the last hook recorded.
    e.Step(kFrame);
    EXPECT_EQ(r.calls.back(), "Boolet.enable");
}

TEST_F(Templates, CopyingAnObjectThatIsNoTemplateIsAnError) {
    EXPECT_THROW(e.scene().Instantiate(*pool), std::logic_error);
}

class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        // Each unit gets its own hp, so the number alone tells which one a lookup returned: 11 is
        // A1 under A, 22 is B, 33 is the inactive Hidden. Second sits outside Root and carries
        // only the tag.
        e.AddScene([](Scene& s) {
            GameObject& root = s.CreateObject("Root");
            GameObject& a = s.CreateObject("A", &root);
            s.CreateObject("A1", &a).AddComponent<Cyborg>().hp = 11;
            GameObject& b = s.CreateObject("B", &root);
            b.AddComponent<Unit>().hp = 22;
            b.SetTag("Enemy");
            GameObject& hidden = s.CreateObject("Hidden", &root);
            hidden.AddComponent<Unit>().hp = 33;
            hidden.SetTag("Enemy");
            hidden.SetActive(false);
            s.CreateObject("Second").SetTag("Enemy");
        });
        e.LoadSceneNow(0);
    }
    engine::LogCapture log;
    Engine e;
};

TEST_F(Lookups, ByTypeThroughBaseClassesAndInterfacesDepthFirst) {
    GameObject& root = *e.scene().Find("Root");
    EXPECT_EQ(root.GetComponentInChildren<Unit>()->hp, 11); // A1 comes before B, depth first
    EXPECT_NE(root.GetComponentInChildren<Damageable>(), nullptr);
    // The default search finds 11 and 22; passing true adds the inactive 33, which makes three.
    std::vector<Unit*> active, all;
    root.GetComponentsInChildren<Unit>(active);
    root.GetComponentsInChildren<Unit>(all, true);
    EXPECT_EQ(active.size(), 2u);
    EXPECT_EQ(all.size(), 3u);
    GameObject& a1 = *root.FindPath("A/A1");
    // The search upwards begins at the object itself, since the Cyborg is on A1. From B it passes
    // only B and Root, so the one in the neighbouring branch is not found.
    EXPECT_EQ(a1.GetComponentInParent<Cyborg>()->hp, 11);
    EXPECT_EQ(root.FindChild("B")->GetComponentInParent<Cyborg>(), nullptr);
    EXPECT_EQ(e.scene().FindFirstOfType<Unit>()->hp, 11);
    EXPECT_EQ(e.scene().FindFirstOfType<Unit>(true)->hp, 11);
}

TEST_F(Lookups, ByNameAndTagSeeOnlyActiveObjectsInSceneOrder) {
    EXPECT_EQ(e.scene().Find("Hidden"), nullptr);
    EXPECT_EQ(e.scene().Find("A1")->name(), "A1");
    EXPECT_EQ(e.scene().Find("Root")->FindChild("Hidden")->name(), "Hidden"); // direct child, any state
    std::vector<GameObject*> enemies;
    // Three objects carry the tag, but Hidden is inactive and drops out, leaving B ahead of
    // Second.
    e.scene().FindAllWithTag("Enemy", enemies);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->name(), "B");
    EXPECT_EQ(enemies[1]->name(), "Second");
    EXPECT_EQ(e.scene().FindWithTag("Enemy")->name(), "B");
    EXPECT_EQ(e.scene().Find("Nobody"), nullptr);
}

// Keeps a log of the messages it gets, in order. A name reaches a method only through its entry in
// DescribeMessages, so a new handler needs a line there too.
struct Receiver final : engine::Component {
    std::vector<std::string> got;
    void CreateBoolet() { got.push_back("CreateBoolet"); }
    void SetPower(int v) { got.push_back("SetPower " + std::to_string(v)); }
    // Logged as a whole percentage to keep float formatting out of the comparison: 0.5 becomes 50,
    // and the cast drops any fraction.
    void SetVolume(float v) { got.push_back("SetVolume " + std::to_string(static_cast<int>(v * 100))); }
    void Say(const std::string& s) { got.push_back("Say " + s); }
    void DescribeMessages(engine::MessageTable& t) override {
        t.Add("CreateBoolet", &Receiver::CreateBoolet);
        t.Add("SetPower", &Receiver::SetPower);
        t.Add("SetVolume", &Receiver::SetVolume);
        t.Add("Say", &Receiver::Say);
    }
};

TEST(Messages, GoToEveryComponentThatListsTheName) {
    engine::LogCapture log;
    Engine e;
    e.AddScene([](Scene& s) {
        GameObject& o = s.CreateObject("Minotaur");
        o.AddComponent<Receiver>();
        o.AddComponent<Receiver>();
        // Lists no messages; its presence must neither stop delivery to the two receivers nor
        // cause a warning.
        o.AddComponent<Marker>();
    });
    e.LoadSceneNow(0);
    GameObject& o = *e.scene().Find("Minotaur");
    EXPECT_TRUE(o.SendMessage("CreateBoolet"));
    EXPECT_TRUE(o.SendMessage("SetPower", 3));
    EXPECT_TRUE(o.SendMessage("SetVolume", 0.5f));
    // Wrapped explicitly because Say takes a std::string, while a bare literal is a character
    // array.
    EXPECT_TRUE(o.SendMessage("Say", std::string("hi")));
    std::vector<Receiver*> receivers;
    o.GetComponents(receivers);
    ASSERT_EQ(receivers.size(), 2u);
    for (Receiver* rec : receivers) {
        EXPECT_EQ(rec->got,
                  (std::vector<std::string>{"CreateBoolet", "SetPower 3", "SetVolume 50", "Say hi"}));
    }
    EXPECT_EQ(log.WarningCount(), 0);
    // A name nobody lists is reported by a false result and one warning that names the object and
    // the message, without an exception.
    EXPECT_FALSE(o.SendMessage("NoSuchOperation"));
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("No component of Minotaur receives the message \"NoSuchOperation\""));
}

namespace EnemyScripts {
struct IdleState final : engine::Component {};
} // namespace EnemyScripts

// Both types sit in the unnamed namespace and IdleState in EnemyScripts as well; every qualifier
// has to be gone from the name.
TEST(TypeNames, ArePlainClassNames) {
    EXPECT_EQ(engine::TypeName::Of<Receiver>(), "Receiver");
    EXPECT_EQ(engine::TypeName::Of<EnemyScripts::IdleState>(), "IdleState");
}

} // namespace
