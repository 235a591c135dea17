// SPDX-License-Identifier: GPL-3.0-or-later
// Every enemy's blow shows itself coming: in the game's own scene, each enemy is set before a
// player standing still where the blow would land, and the time from the start of its wind-up
// (the swing's, the throw's or the cast's state, a skull's release, the turn on a blow from
// behind) to the blow on the player is measured. None lands sooner than kShortest after its
// wind-up began, and a player standing where no blow can reach is never struck.
#include "game/GameFixture.h"
#include "support/CaseName.h"

#include "Autoplay/QuickStart.h"
#include "Code/Boolets/FlyingSkull.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/Units/Succub/Behaviour/SuccubStateAttack.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/PoolManager.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameScene.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using T = ArenaTuning;

// The shortest time from a wind-up's start to its blow that a player can answer.
constexpr double kShortest = 0.3;
constexpr double kFrame = 1.0 / 60.0;

class WindUps;

struct Case {
    const char* what;
    // Test hooks of the scenarios, each at its frame, as a scenario sets a scene up.
    std::vector<QuickStart::Action> hooks;
    // Puts the enemy and the player where the blow would land (run once the hooks have run).
    std::function<void(WindUps&)> place;
    // Whether the enemy is winding up (or has just let go) this frame.
    std::function<bool(WindUps&)> windingUp;
    double within;       // seconds to watch
    double shortest;     // the least time from the wind-up's start to the blow
    bool lands = true;   // the blow must land; else, if it comes, no sooner than `shortest`
    bool windsUp = true; // false: no wind-up may start at all (a skull held back)
    // Where blows fly a while, the frame the one that landed was let go (else the last wind-up).
    std::function<int(WindUps&)> letGo = {};
};

class WindUps : public GameFixture, public ::testing::WithParamInterface<Case> {
public:
    WindUps() {
        engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::AnimationSystem>();
        engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        engine.random().Seed(1);
    }
    ~WindUps() override { QuickStart::settings() = {}; }

    void Load(const std::vector<QuickStart::Action>& hooks) {
        QuickStart::Settings& quick = QuickStart::settings();
        quick = {};
        quick.start = true;
        quick.startDialog = false;
        quick.actions = hooks;
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
    }
    void Step() { engine.StepFrames(1, kFrame); }

    // The one in play if there is one (a pool's spare copies wait inactive), else the first.
    template <class U> U* Find() {
        if (U* live = engine.scene().FindFirstOfType<U>()) return live;
        return engine.scene().FindFirstOfType<U>(true);
    }
    PlayerControler& Player() { return *Find<PlayerControler>(); }
    template <class S> static bool In(const AbstractUnit* unit) {
        return unit && dynamic_cast<const S*>(unit->state.Get()) != nullptr;
    }
    static void Put(engine::GameObject& o, glm::vec2 at) {
        o.SetPosition({at.x, at.y, o.position().z});
        if (auto* b = o.GetComponent<engine::Rigidbody>()) b->SetVelocity({0, 0});
    }
    // The player stands where it is told, facing `facing` (1 right, -1 left).
    void PutPlayer(glm::vec2 at, float facing = 1) {
        Put(Player().gameObject(), at);
        Player().gameObject().SetEulerAngles({0, facing > 0 ? 0.0f : 180.0f, 0});
    }
    // Nothing of the Necromant in the way of the arena's other units.
    void SendTheNecromantAway() {
        if (auto* n = Find<NecromantControler>()) n->gameObject().SetActive(false);
    }
    void Tap(engine::Scancode key) {
        auto* input = engine.GetSystem<engine::InputSystem>();
        input->Push(engine::InputEvent::Key(key, true));
        Step();
        input->Push(engine::InputEvent::Key(key, false));
    }
    int FreeShots() {
        PoolManager::PoolItem* shots = SceneService<PoolManager>::Get(false)->Find("CyborgBoolets");
        return shots ? static_cast<int>(shots->pool.size()) : 0;
    }
    void WatchShots() { _freeShots = FreeShots(); }
    bool ShotFired() {
        const int now = FreeShots();
        const bool fired = now < _freeShots;
        _freeShots = now;
        return fired;
    }
    // Notes the frame each skull in flight was loosed at; true when one was loosed this frame.
    bool SkullLoosed() {
        std::vector<FlyingSkull*> flying;
        engine.scene().FindAllOfType(flying);
        bool loosed = false;
        for (FlyingSkull* skull : flying) {
            if (_loosedAt.emplace(skull, frame).second) loosed = true;
        }
        // A skull gone back to its pool may fly again: forgotten, it counts anew.
        std::erase_if(_loosedAt, [&](const auto& entry) {
            return std::find(flying.begin(), flying.end(), entry.first) == flying.end();
        });
        return loosed;
    }
    // The frame the skull that struck the player was loosed at.
    int SkullThatStruck() const {
        for (const auto& [skull, at] : _loosedAt) {
            if (skull->isContact) return at;
        }
        return -1;
    }
    int frame = 0;
    // The Necromant standing in its ranged attack on the left first platform, facing right.
    void NecromantAttackingFromThePlatform() {
        NecromantControler& n = *Find<NecromantControler>();
        Put(n.gameObject(), {T::kRoof1LeftX - 1.2f, T::kRoof1Y + 0.02f});
        n.gameObject().SetEulerAngles({0, 0, 0});
        n.ChangeState<PhaseOneActionFor>();
        _loosedAt.clear();
        SkullLoosed();
    }

private:
    std::map<FlyingSkull*, int> _loosedAt;
    int _freeShots = 0;
};

glm::vec2 At(engine::GameObject& o) {
    return glm::vec2(o.position());
}

const Case kCases[] = {
    {"a cyborg asleep against the player punches",
     {{2, "cyborg"}},
     [](WindUps& f) {
         auto* c = f.Find<CyborgControler>();
         const glm::vec2 p = At(f.Player().gameObject());
         WindUps::Put(c->gameObject(), {p.x + 0.6f, At(c->gameObject()).y});
     },
     [](WindUps& f) { return WindUps::In<CyborgStateAttack>(f.Find<CyborgControler>()); },
     3,
     kShortest},
    {"a cyborg woken close by creeps up without a shot and punches",
     {{2, "cyborg"}},
     [](WindUps& f) {
         auto* c = f.Find<CyborgControler>();
         const glm::vec2 p = At(f.Player().gameObject());
         WindUps::Put(c->gameObject(), {p.x + 3.0f, At(c->gameObject()).y});
         f.WatchShots();
         EventBus::ActivateCyborgs();
     },
     [](WindUps& f) { return WindUps::In<CyborgStateAttack>(f.Find<CyborgControler>()) || f.ShotFired(); },
     6,
     kShortest},
    {"a minotaur swings at a player in its reach",
     {{2, "minotaur=1"}},
     [](WindUps& f) {
         auto* m = f.Find<MinotaurControler>();
         const glm::vec2 p = At(f.Player().gameObject());
         WindUps::Put(m->gameObject(), {p.x + 1.0f, At(m->gameObject()).y});
     },
     [](WindUps& f) { return WindUps::In<MinotaurStateAttack>(f.Find<MinotaurControler>()); },
     3,
     kShortest},
    {"a minotaur throws at a player in line just out of its reach",
     {{2, "minotaur=1"}},
     [](WindUps& f) {
         auto* m = f.Find<MinotaurControler>();
         const glm::vec2 p = At(f.Player().gameObject());
         WindUps::Put(m->gameObject(), {p.x + 2.2f, At(m->gameObject()).y});
     },
     [](WindUps& f) { return WindUps::In<MinotaurStateRangeAttack>(f.Find<MinotaurControler>()); },
     4,
     kShortest},
    {"a succub lights the floor under a player standing still",
     {{2, "succub"}},
     // Its aim leads the player by the player's pace: standing, the player is where it aims.
     [](WindUps& f) { f.Player().speed = 0; },
     [](WindUps& f) { return WindUps::In<SuccubStateAttack>(f.Find<SuccubControler>()); },
     14,
     kShortest},
    {"the arena's skeleton swings at a player in front",
     {{2, "arena"}},
     [](WindUps& f) {
         f.SendTheNecromantAway();
         EventBus::ActivateSkeleton();
         f.PutPlayer({T::kCapsule2X - 1.0f, T::kFloorY + 0.05f});
     },
     [](WindUps& f) { return WindUps::In<SkeletonAttackState>(f.Find<SkeletonController>()); },
     6,
     kShortest},
    {"a summoned skeleton runs at a player and swings",
     {{2, "arena"}},
     [](WindUps& f) {
         NecromantControler& n = *f.Find<NecromantControler>();
         n.Summon();
         f.SendTheNecromantAway();
         f.PutPlayer({T::kCenterX, T::kFloorY + 0.05f});
     },
     [](WindUps& f) { return WindUps::In<NecroSkeletonAttackState>(f.Find<NecroSkeletonController>()); },
     4,
     kShortest},
    {"the displacer winds up and dashes at a player on the floor",
     {{2, "arena"}, {4, "arena-phase-one"}},
     [](WindUps& f) {
         f.SendTheNecromantAway();
         f.PutPlayer({T::kCenterX, T::kFloorY + 0.05f});
     },
     [](WindUps& f) { return WindUps::In<DisplacerAttackStartState>(f.Find<DisplacerController>()); },
     10,
     kShortest},
    {"the Necromant swings at a player against its front",
     {{2, "arena"}},
     [](WindUps& f) {
         NecromantControler& n = *f.Find<NecromantControler>();
         n.ChangeState<PhaseOneActionOne>();
         const glm::vec2 at = At(n.gameObject());
         f.PutPlayer({at.x - 0.7f, at.y + 0.05f}, 1);
     },
     [](WindUps& f) { return WindUps::In<AttackState>(f.Find<NecromantControler>()); },
     4,
     kShortest},
    {"the Necromant struck from close behind turns and recoils before any blow of its own",
     {{2, "arena"}},
     [](WindUps& f) {
         NecromantControler& n = *f.Find<NecromantControler>();
         n.ChangeState<PhaseOneActionFor>();
         const glm::vec2 at = At(n.gameObject());
         // It faces left; the player stands at its back, facing it.
         f.PutPlayer({at.x + 0.6f, at.y + 0.02f}, -1);
         for (int i = 0; i < 10; ++i)
             f.Step(); // standing
         f.Tap(engine::Scancode::E);
     },
     [](WindUps& f) { return WindUps::In<HitState>(f.Find<NecromantControler>()); },
     4,
     kShortest,
     false},
    {"the Necromant looses a skull only at a player well away from it",
     {{2, "arena"}},
     [](WindUps& f) {
         f.NecromantAttackingFromThePlatform();
         f.PutPlayer({T::kRoof1LeftX + 1.2f, T::kRoof1Y + 0.05f}, -1);
     },
     [](WindUps& f) { return f.SkullLoosed(); },
     8,
     kShortest,
     false,
     false},
    {"a skull loosed at a player on the floor takes half a second to reach it",
     {{2, "arena"}},
     [](WindUps& f) {
         f.NecromantAttackingFromThePlatform();
         f.PutPlayer({T::kRoof1LeftX + 4.0f, T::kFloorY + 0.05f}, -1);
     },
     [](WindUps& f) { return f.SkullLoosed(); },
     10,
     0.5,
     true,
     true,
     [](WindUps& f) { return f.SkullThatStruck(); }},
};

TEST_P(WindUps, NoBlowLandsSoonerAfterItsWindUpBegan) {
    const Case& c = GetParam();
    Load(c.hooks);
    int last = 0;
    for (const QuickStart::Action& hook : c.hooks)
        last = std::max(last, static_cast<int>(hook.frame));
    for (int i = 0; i <= last + 1; ++i)
        Step();
    PlayerControler& player = Player();
    // The player only watches: the blows must not end the watch.
    player.hp = player.maxHp = 1e6f;
    c.place(*this);
    const float hp = player.hp;
    int windUpAt = -1, blowAt = -1;
    bool winding = false;
    const int frames = static_cast<int>(c.within / kFrame);
    for (frame = 0; frame < frames && blowAt < 0; ++frame) {
        const bool now = c.windingUp(*this);
        if (now && !winding) windUpAt = frame;
        winding = now;
        Step();
        if (player.hp < hp) {
            blowAt = frame;
            if (c.letGo) windUpAt = c.letGo(*this);
        }
    }
    if (!c.windsUp) {
        EXPECT_LT(windUpAt, 0) << "a wind-up began at " << windUpAt * kFrame << " s";
        EXPECT_LT(blowAt, 0) << "a blow landed at " << blowAt * kFrame << " s";
        return;
    }
    if (c.lands) {
        ASSERT_GE(blowAt, 0) << "no blow landed within " << c.within << " s";
    }
    ASSERT_GE(windUpAt, 0) << "no wind-up began before the blow";
    if (blowAt < 0) return;
    const double windUp = (blowAt - windUpAt) * kFrame;
    EXPECT_GE(windUp, c.shortest - 1e-6) << "the blow came " << windUp << " s after its wind-up began";
    RecordProperty("windUpSeconds", std::to_string(windUp));
    std::printf("[ wind-up  ] %s: %.3f s\n", c.what, windUp);
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

std::string NameOf(const testing::TestParamInfo<Case>& row) {
    return testsupport::CaseName(row.param.what);
}

INSTANTIATE_TEST_SUITE_P(EveryEnemy, WindUps, ::testing::ValuesIn(kCases), NameOf);

} // namespace
