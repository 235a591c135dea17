// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/QuickStart.h"

#include "Autoplay/AutoFighter.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionOne.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Scene/Arena/ArenaGeometry.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/NecromantPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <charconv>

QuickStart::Settings& QuickStart::settings() {
    static Settings s;
    return s;
}

bool QuickStart::ParseAction(std::string_view text, Action& out, std::string& error) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) {
        error = "--at takes FRAME:ACTION, not \"" + std::string(text) + "\"";
        return false;
    }
    const std::string_view when = text.substr(0, colon);
    const size_t times = when.find('x');
    const std::string_view first = when.substr(0, times);
    uint64_t frame = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), frame);
    if (ec != std::errc{} || end != first.data() + first.size() || frame == 0) {
        error = "--at needs a frame from 1 on, not \"" + std::string(when) + "\"";
        return false;
    }
    uint64_t count = 1;
    if (times != std::string_view::npos) {
        const std::string_view n = when.substr(times + 1);
        auto [countEnd, countEc] = std::from_chars(n.data(), n.data() + n.size(), count);
        if (countEc != std::errc{} || countEnd != n.data() + n.size() || count == 0 || count > kMostRepeats) {
            error = "--at FRAMExCOUNT needs a count from 1 to " + std::to_string(kMostRepeats) + ", not \"" +
                    std::string(when) + "\"";
            return false;
        }
    }
    const std::string what(text.substr(colon + 1));
    static const char* const kKnown[] = {"start",
                                         "blow",
                                         "booster",
                                         "shield",
                                         "resurrect",
                                         "arch",
                                         "dummy",
                                         "cyborg",
                                         "minotaur=1",
                                         "minotaur=2",
                                         "minotaur=3",
                                         "game-end",
                                         "succub",
                                         "arena",
                                         "necromant-phase-two",
                                         "necromant-final",
                                         "boss-portal",
                                         "necromant-dies",
                                         "arena-phase-one",
                                         "arena-phase-two",
                                         "autofight"};
    const bool known = std::find(std::begin(kKnown), std::end(kKnown), what) != std::end(kKnown) ||
                       what.rfind("ulty-charges=", 0) == 0 || what.rfind("drone-charges=", 0) == 0 ||
                       what == "item=Coin" || what == "item=Box" || what == "item=Scroll" ||
                       what == "item=ShieldPack" || what == "skin=Man" || what == "skin=Girl";
    if (!known) {
        error = "--at: unknown action \"" + what + "\"";
        return false;
    }
    out.frame = frame;
    out.count = count;
    out.what = what;
    return true;
}

// Into the run as the menus would go there with the tutorial switched off: the main menu
// hidden and the control panel shown, never the tutorial window.
void QuickStart::StartRun(Game& game) {
    if (MenuControler* menus = SceneService<MenuControler>::Find())
        menus->StartRun();
    else
        game.StartGame();
}

void QuickStart::OnFirstFrame() {
    // A repeated action is done once a frame: laid out as one action per frame, once, here.
    std::vector<Action> each;
    for (const Action& a : chosen.actions) {
        for (uint64_t i = 0; i < a.count; ++i)
            each.push_back({a.frame + i, a.what, 1});
    }
    chosen.actions = std::move(each);
    std::stable_sort(chosen.actions.begin(), chosen.actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    Game* game = SceneService<Game>::Get(false);
    if (chosen.start || chosen.arches > 0 || chosen.apocalypse) {
        StartRun(*game);
        for (int i = 0; i < chosen.arches; ++i)
            game->NextLvL();
        if (chosen.apocalypse) EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
        engine::Log::InfoF("Quick start: ", chosen.arches, " arches passed",
                           chosen.apocalypse ? ", apocalypse look" : "");
    }
}

void QuickStart::OnFrame() {
    const uint64_t frame = time().frameCount();
    while (_next < chosen.actions.size() && chosen.actions[_next].frame <= frame)
        Do(chosen.actions[_next++].what);
}

void QuickStart::Do(const std::string& what) {
    Game& game = *SceneService<Game>::Get(false);
    PlayerControler* player = scene().FindFirstOfType<PlayerControler>();
    GameTrace::Line("scenario: ", what);
    const auto number = [&](std::string_view prefix) {
        int n = 0;
        const std::string_view v = std::string_view(what).substr(prefix.size());
        std::from_chars(v.data(), v.data() + v.size(), n);
        return n;
    };
    if (what == "start") {
        StartRun(game);
    } else if (what == "blow" && player) {
        if (auto* body = player->GetComponent<engine::Collider>())
            Strike::Deliver(*body, 1, DeathType::fireBollet, true);
    } else if (what.rfind("ulty-charges=", 0) == 0) {
        game.ultyChargeCount = number("ulty-charges=");
    } else if (what.rfind("drone-charges=", 0) == 0) {
        game.dronChargeCount = number("drone-charges=");
    } else if (what == "booster") {
        EventBus::GetJumpBooster();
    } else if (what == "shield") {
        EventBus::GetPlayerShield(1);
        Data::shield = true;
    } else if (what == "resurrect" && player) {
        player->Resurrection();
    } else if (what == "arch" && player) {
        player->SpeedUp();
    } else if (what == "game-end") {
        // As the last portal ends the game.
        EventBus::GetEndGame();
    } else if (what.rfind("skin=", 0) == 0) {
        EventBus::GetSkin(what.substr(5), EventBus::TargetSwitch::Player);
    } else if ((what == "cyborg" || what == "dummy" || what.rfind("minotaur=", 0) == 0) && player) {
        // A real enemy from the run's own pool, 6 units ahead of the player on the street ("dummy"
        // is the street's minotaur, the first target the drone and sword scenarios had).
        static const char* const kNames[] = {"MinotaurFirstFlor", "MinotaurSecondFlor", "MinotaurThirdFlor"};
        const int floor = what == "dummy" ? 1 : what == "cyborg" ? 0 : number("minotaur=");
        const char* name = floor >= 1 && floor <= 3 ? kNames[floor - 1] : "Cyborg";
        if (PoolManager::PoolItem* mobs = SceneService<PoolManager>::Get(false)->Find("Mobs")) {
            if (engine::GameObject* enemy = PoolManager::TakeNamed(*mobs, name)) {
                const glm::vec3 at = player->gameObject().position();
                enemy->SetPosition({at.x + 6, 0, 0});
                PoolManager::NotifyTaken(*enemy, *mobs);
            } else {
                engine::Log::WarningF("Scenario: no idle ", name, " in \"Mobs\"");
            }
        }
    } else if (what == "arena" && player) {
        EnterArena(*player, true);
    } else if (what == "necromant-phase-two") {
        if (NecromantControler* n = ArenaNecromant()) n->ChangeState<PhaseTwoActionOne>();
    } else if (what == "necromant-final") {
        if (player) EnterArena(*player, false);
        if (NecromantControler* n = ArenaNecromant()) FinalPhase(*n);
    } else if (what == "boss-portal" && player) {
        // The street's portal, shown just ahead of the player as the street's end shows it.
        if (engine::GameObject* portal = game.BossPortal.Get()) {
            const glm::vec3 at = player->gameObject().position();
            portal->SetPosition({at.x + 3, at.y, portal->position().z});
            portal->SetActive(true);
        }
    } else if (what == "arena-phase-one") {
        // As the Necromant's raised bone protection starts it.
        EventBus::ActivateArenaPhaseOne();
    } else if (what == "arena-phase-two") {
        // As the bone protection broken in the final phase starts it.
        EventBus::ActivateArenaPhaseTwo();
    } else if (what == "necromant-dies") {
        // What the Necromant's death leaves behind: the way out of the arena.
        if (engine::GameObject* portal = game.BossPortalEndIn.Get()) portal->SetActive(true);
    } else if (what == "autofight") {
        // Test hook: the fight played through the player's own keys and stick.
        if (!GetComponent<AutoFighter>()) gameObject().AddComponent<AutoFighter>();
    } else if (what == "succub") {
        // Drawn as the generator draws one: at the placing point, from its pool.
        game.InjectPool(game.succubs);
    } else if (what.rfind("item=", 0) == 0 && player) {
        const std::string name = what.substr(5);
        const char* pool = name == "Coin"     ? "Coins"
                           : name == "Box"    ? "Boxes"
                           : name == "Scroll" ? "Scrolls"
                                              : "ShieldBoxs";
        if (PoolManager::PoolItem* item = SceneService<PoolManager>::Get(false)->Find(pool)) {
            if (engine::GameObject* placed = PoolManager::Take(*item)) {
                const glm::vec3 at = player->gameObject().position();
                placed->SetPosition({at.x + 2.5f, at.y + 0.9f, 0});
                PoolManager::NotifyTaken(*placed, *item);
            }
        }
    }
}

NecromantControler* QuickStart::ArenaNecromant() {
    if (auto* found = scene().FindFirstOfType<NecromantControler>()) return found;
    // A scene without its arena gets one here, so the arena can be looked at on its own.
    ArenaGeometry::Build(scene());
    return NecromantPrefab::Build(scene(), {}).controler.Get();
}

void QuickStart::EnterArena(PlayerControler& player, bool wake) {
    ArenaNecromant();
    // As the boss portal's passage leaves it: the world stopped, the camera in the boss region,
    // no resurrection, the player at the portal's exit, and (when woken) the Necromant's wait
    // begun. Unwoken, the camera alone moves, so no wake-up comes in the middle of a later phase.
    if (wake) {
        EventBus::GetPortal(CameraEffect::Borders::Boss);
    } else {
        // The world stopped and the street closed behind, as the portal's own handler leaves them.
        if (Game* game = SceneService<Game>::Get(false)) game->BossPortalActive(CameraEffect::Borders::Boss);
        if (CameraEffect* camera = scene().FindFirstOfType<CameraEffect>())
            camera->SwitchBorder(CameraEffect::Borders::Boss);
    }
    player.isAbsoluteDead = true;
    player.gameObject().SetPosition({ArenaTuning::kPlayerArrives.x, ArenaTuning::kPlayerArrives.y, 0});
    if (engine::Rigidbody* b = player.body.Get()) b->SetVelocity({0, 0});
}

void QuickStart::FinalPhase(NecromantControler& necromant) {
    // As phase two ends: on the second platform behind its raised bones, waiting; then the
    // arena's skeleton dies.
    engine::GameObject& o = necromant.gameObject();
    o.SetPosition({ArenaTuning::kRoof2X, ArenaTuning::kRoof2Y, 0});
    if (engine::GameObject* bones = necromant.boneProtection.Get()) {
        bones->SetActive(true);
        if (auto* a = bones->GetComponent<engine::Animator>()) a->Play("Idle");
    }
    necromant.ChangeState<IdleState>();
    EventBus::EnableNecromantFinalPhase();
}
