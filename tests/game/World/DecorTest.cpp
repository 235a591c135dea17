// SPDX-License-Identifier: GPL-3.0-or-later
// Fire on the street and the skull decorations.
#include "StreetFixture.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skull/Skull.h"
#include "Code/World/Fire.h"
#include "Interfaces/ShieldEnter.h"
#include "Interfaces/TakenDamage.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace streettest;

namespace {

// A player that notes its blows and its shield's contacts.
class PlayerProbe final : public PlayerControler, public Interfaces::ShieldEnter {
public:
    std::vector<DeathType> hits;
    int contacts = 0;
    // The override takes the place of the player's own handling, so a blow is only recorded and
    // its amount dropped. The probe therefore stays able to take a second blow.
    void Hit(int, DeathType kind) override { hits.push_back(kind); }
    // Adds up the values rather than counting calls, so a total of 1 means a single contact worth
    // 1.
    void Contact(int value) override { contacts += value; }
};

class Decor : public StreetFixture {
protected:
    // The player starts 15 units from the fire, so nothing overlaps until Touch moves it. Gravity
    // is off because there is no need for ground here: the player keeps its height through the
    // long wait. The box is 1.7 high and centred at 0.85, which puts its lower edge exactly at y
    // 0, level with the fire.
    void BuildFire() {
        BuildStreet(0, {}, [this](engine::Scene& s, Game&) {
            player = &s.CreateObject("Player");
            player->SetLayer(GameLayers::Number(GameLayer::Player));
            player->SetLocalPosition({20, 0, 0});
            player->AddComponent<engine::Rigidbody>().SetGravityScale(0);
            player->AddComponent<engine::BoxCollider>(glm::vec2{0.6f, 1.7f}, glm::vec2{0, 0.85f});
            probe = &player->AddComponent<PlayerProbe>();
            fireObject = &s.CreateObject("Fire");
            fireObject->SetLocalPosition({5, 0, 0});
            fireObject->AddComponent<Fire>();
        });
    }
    // Moves the player onto the fire at x 5 or back to x 20, then runs one frame, since the
    // overlap is only noticed when the world steps.
    void Touch(bool touching) {
        player->SetPosition({touching ? 5.0f : 20.0f, 0, 0});
        Frames(1);
    }
    engine::GameObject* player = nullptr;
    engine::GameObject* fireObject = nullptr;
    PlayerProbe* probe = nullptr;
};

TEST_F(Decor, AFireHurtsOncePerLightingAndMakesTheNextDeathFinal) {
    BuildFire();
    Touch(true);
    EXPECT_EQ(probe->hits, std::vector<DeathType>{DeathType::succubFire});
    // The probe's Hit only records, so this flag has to come from the fire itself and not from the
    // blow.
    EXPECT_TRUE(probe->isAbsoluteDead);
    Touch(false);
    // Two seconds at 60 frames a second, long enough to show that time away from the fire does not
    // arm it again.
    Frames(120);
    Touch(true);
    EXPECT_EQ(probe->hits.size(), 1u) << "a fire hits at most once per lighting";
    // Lit again (its tile reused), it can hurt again.
    fireObject->SetActive(false);
    // Switching the object off and on stands for the tile going back to its pool and being laid
    // anew.
    fireObject->SetActive(true);
    // The player is still at x 5 from the last touch, so the second blow needs no leaving and
    // coming back.
    Touch(true);
    EXPECT_EQ(probe->hits.size(), 2u);
}

TEST_F(Decor, WithTheShieldUpTheFireTakesAShieldPowerInstead) {
    BuildFire();
    Data::shield = true;
    Touch(true);
    EXPECT_EQ(probe->contacts, 1);
    EXPECT_TRUE(probe->hits.empty());
    // The shield turns the blow aside but not the flag: it is set here just as in the test without
    // a shield.
    EXPECT_TRUE(probe->isAbsoluteDead);
}

TEST_F(Decor, AFireBurnsWhilePausedToo) {
    BuildFire();
    // Guards the test's premise: if the street did not start paused, the expectation below would
    // pass without showing anything.
    ASSERT_TRUE(game->isPause);
    Touch(true);
    EXPECT_EQ(probe->hits.size(), 1u);
}

class Skulls : public StreetFixture {
protected:
    // Writes the controller into a temporary asset tree, then builds a street with one skull that
    // plays it. The asset root has to be set before BuildStreet, because its callback loads
    // "Animators/TestSkull", which is the file Resources/Animators/TestSkull.json under that root.
    void BuildSkull(const std::string& controllerJson) {
        dir = std::make_unique<testing_support::TempDir>();
        const std::string root = dir->path().string();
        std::filesystem::create_directories(root + "/Resources/Animators");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(root + "/Resources/Animators/TestSkull.json") << controllerJson;
        engine.resources().SetAssetRoot(root);
        BuildStreet(0, {}, [this](engine::Scene& s, Game&) {
            engine::GameObject& o = s.CreateObject("Skull");
            animator = &o.AddComponent<engine::Animator>();
            animator->LoadController("Animators/TestSkull");
            skull = &o.AddComponent<Skull>();
            skull->_animator = animator;
        });
    }
    // Held by the fixture so that the directory outlives BuildSkull and lasts as long as the test.
    std::unique_ptr<testing_support::TempDir> dir;
    engine::Animator* animator = nullptr;
    Skull* skull = nullptr;
};

TEST_F(Skulls, EveryClipPlaysOncePerPassInAFreshOrder) {
    BuildSkull(R"({"defaultState": "A", "states": [
        {"name": "A", "clip": "A", "loop": false}, {"name": "B", "clip": "B", "loop": false},
        {"name": "C", "clip": "C", "loop": false}],
      "clips": [{"name": "A", "length": 1.0, "tracks": []}, {"name": "B", "length": 2.0, "tracks": []},
                {"name": "C", "length": 0.5, "tracks": []}]})");
    ASSERT_EQ(skull->clips().size(), 3u);
    // Each frame notes the state that plays; a pass is 3.5 s = 210 frames.
    std::vector<std::string> passes;
    std::string pass;
    std::string last;
    for (int frame = 0; frame < 210 * 4; ++frame) {
        const std::string now(animator->currentStateName());
        // A letter is added only when the state changes, so a clip that plays for 120 frames
        // counts once.
        if (now != last) pass += now;
        last = now;
        if (frame % 210 == 209) {
            passes.push_back(pass);
            pass.clear();
            // Forgetting the last state lets a pass begin with the clip the previous one ended on.
            // After ABC, a pass CAB would otherwise be noted as AB.
            last.clear();
        }
        Frames(1);
    }
    std::set<std::string> orders;
    for (const std::string& p : passes) {
        std::string sorted = p;
        std::sort(sorted.begin(), sorted.end());
        // Sorting hides the order and leaves the content: BCA becomes ABC, while a repeated clip
        // such as ABA becomes AAB and fails.
        EXPECT_EQ(sorted, "ABC") << p;
        orders.insert(p);
    }
    // Two different orders among the four passes are enough, so two passes in a row may still
    // happen to match.
    EXPECT_GT(orders.size(), 1u) << "the order is drawn again each pass";
}

TEST_F(Skulls, ASkullWithoutClipsWaitsInsteadOfSpinning) {
    // The controller has a state to stand in but no clip to play, which leaves the skull nothing
    // whose length it could wait for.
    BuildSkull(R"({"defaultState": "A", "states": [{"name": "A"}], "clips": []})");
    EXPECT_TRUE(skull->clips().empty());
    // A spinning pass would never hand the frame back.
    const uint64_t before = engine.time().frameCount();
    Frames(30);
    EXPECT_EQ(engine.time().frameCount(), before + 30);
    EXPECT_EQ(animator->currentStateName(), "A");
}

} // namespace
