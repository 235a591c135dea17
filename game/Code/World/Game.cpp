// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/Game.h"

#include "Code/Data/ProjectileData.h"
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Ui/InputManager.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/SaveLoadSettings.h"
#include "Scene/GameLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <charconv>

namespace {

// The camera's lens in the shop view.
constexpr float kShopLens = 3.0f;
constexpr float kLaserStop = 4.0f;

// "x" and the number, written into a fixed buffer: the labels change rarely, and a change
// must not build a string through the heap.
void ShowCount(engine::ui::Text& label, int64_t value) {
    char buffer[24];
    buffer[0] = 'x';
    auto [end, error] = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
    if (error != std::errc{}) return;
    label.SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void Tint(engine::ui::Image* image, bool usable) {
    if (image) image->color = {1, 1, 1, usable ? 1.0f : 0.6f};
}

} // namespace

void Game::OnCreateService() {
    ProjectileData::ProjectileList::Initialize();
    using L = GameLayer;
    layerMaskGround = GameLayers::Mask({L::Ground, L::Roof1, L::Roof2});
    layerMaskPlayerGround = GameLayers::Mask({L::Ground, L::Roof1, L::Roof2, L::Platform});
    layerMaskEnemy = GameLayers::Mask({L::Enemy, L::Cyborg});
    layerMaskBoolet = GameLayers::Mask({L::Boolet});
    layerMaskPlayer = GameLayers::Mask({L::Player});
    layerMaskItems = GameLayers::Mask({L::Items});
    EventBus::portal.Add(this, &Game::BossPortalActive);
    // Found at once (the settings register first), so the settings are saved as the scene
    // goes even when a service looked up later is missing and the run never starts.
    _saveLoadSettings = SceneService<SaveLoadSettings>::Get(false);
}

void Game::OnDestroyService() {
    // The coin balance is saved as it stands: a restart must not cost the player their coins.
    if (SaveLoadSettings* settings = _saveLoadSettings.Get()) settings->Save();
    EventBus::portal.Remove(this, &Game::BossPortalActive);
}

Game::~Game() {
    // Destroyed at once (or a destruction hook that failed half-way), no hook took
    // the handler off the bus; the bus is static and would call it after this is gone.
    EventBus::portal.Remove(this, &Game::BossPortalActive);
}

void Game::OnFirstFrame() {
    _menuControler = SceneService<MenuControler>::Get(false);
    poolManager = SceneService<PoolManager>::Get(false);
    _controler = scene().FindFirstOfType<PlayerControler>();
    isShowTutorialAgan = Data::showTutorial;

    PoolManager& pools = *poolManager;
    floor = pools.Find("Floor");
    pitLeft = pools.Find("PitLeft");
    pitRight = pools.Find("PitRight");
    empty = pools.Find("Empty");
    fence = pools.Find("Fence");
    bushes = pools.Find("Bushes");
    house = pools.Find("House");
    longHouse = pools.Find("LongHouse");
    obstacler = pools.Find("Obstacler");
    mobs = pools.Find("Mobs");
    succubs = pools.Find("Succubs");
    arch = pools.Find("Arch");
    cloud = pools.Find("Clouds");
    coin = pools.Find("Coins");
    box = pools.Find("Boxes");
    shieldBox = pools.Find("ShieldBoxs");
    scrolls = pools.Find("Scrolls");
    cyborgs = pools.Find("Cyborgs");
    flyingSkulls = pools.Find("FlyingSkulls");

    ultyChargeCount = 0;
    resurectionCount = 1;
}

void Game::OnFrame() {
    // The pause menu belongs to a run: before one starts (the main menu, the tutorial) its
    // Continue would set a run going that was never started.
    if (isGameStarted && InputManager::GetUiKeyDown(InputManager::UiKey::Pause)) {
        if (engine::GameObject* m = menu.Get()) m->SetActive(!m->activeSelf());
        isPause = true;
    }
    UpdateHud();
}

void Game::UpdateHud() {
    if (engine::ui::Text* coins = coinCountText.Get(); coins && _shownCoins != Data::coins) {
        _shownCoins = Data::coins;
        ShowCount(*coins, Data::coins);
    }
    if (engine::ui::Text* charges = dronChargeCountText.Get();
        charges && _shownDronCharges != dronChargeCount) {
        _shownDronCharges = dronChargeCount;
        ShowCount(*charges, dronChargeCount);
    }
    Tint(dronImage.Get(), dronChargeCount >= 1);
    Tint(ultyImage.Get(), ultyChargeCount >= 3);
    if (engine::ui::Slider* slider = ultySlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(ultyChargeCount));
}

void Game::StartGame() {
    if (PlayerControler* player = _controler.Get()) {
        if (engine::Rigidbody* body = player->body.Get()) body->SetGravityScale(3);
    }
    isPause = false;
    isGameStarted = true;
    if (engine::AudioSource* music = musicSource.Get()) {
        music->clip = gameMuisic;
        music->Play();
    }
    SceneService<TextService>::Get(false)->ShowText(startGameDialog.get());
    GameTrace::Line("run started");
}

void Game::NextLvL() {
    // Only the run's first arch gets the world going: a world stopped by a portal stays
    // (nearly) still, whatever arch the player passes later.
    if (objectSpeed == 0 && !_worldGotGoing) {
        _worldGotGoing = true;
        objectSpeed += 5;
        SetLaserOnPosition();
    } else {
        objectSpeed += 0.2f;
    }
    if (monsterMultiplaer <= 12) monsterMultiplaer += 1;
    if (arcTimer >= 6) bossLvL = true;
}

void Game::SetLaserOnPosition() {
    _laserRoutine = StartRoutine(LaserRoutine());
}

engine::Routine Game::LaserRoutine() {
    GameTrace::Line("laser comes in");
    while (engine::GameObject* l = laser.Get()) {
        glm::vec3 p = l->position();
        if (p.x >= kLaserStop) {
            GameTrace::Line("laser in place at x ", p.x);
            break;
        }
        p.x += time().deltaTime();
        l->SetPosition(p);
        co_await engine::WaitEndOfFrame{};
    }
}

void Game::BossPortalActive(CameraEffect::Borders) {
    objectSpeed = 0;
    objectSpeedBooster = 0;
    // No portal leads back: the street the run leaves here is never played again.
    if (!isStreetClosed) GameTrace::Line("the street is left behind");
    isStreetClosed = true;
}

void Game::portalOpen() {
    if (!bossLvL || portalTimer > 0) return;
    if (engine::GameObject* portal = BossPortal.Get()) portal->SetActive(true);
}

void Game::Shoping() {
    for (const auto& decor : startDecor) {
        if (engine::GameObject* o = decor.Get()) o->SetActive(!isShop);
    }
    if (engine::GameObject* s = shop.Get()) s->SetActive(isShop);
    engine::FollowCamera* camera = virtualCamera.Get();
    if (isShop) {
        if (MenuControler* m = _menuControler.Get()) m->ShowShop();
        if (camera) {
            camera->follow = shopViewObj;
            camera->lensOrthoSize = kShopLens;
        }
    } else if (camera) {
        if (engine::GameObject* view = runViewObj.Get())
            camera->follow = view;
        else if (PlayerControler* player = _controler.Get())
            camera->follow = &player->gameObject();
        camera->lensOrthoSize = runLens;
    }
}

void Game::OpenForm() {
    if (MenuControler* m = _menuControler.Get()) {
        if (engine::GameObject* form = m->nameForm.Get()) form->SetActive(true);
    }
}

engine::GameObject* Game::InjectPool(PoolManager::PoolItem* item) {
    if (!item) return nullptr;
    engine::GameObject* object = PoolManager::Take(*item);
    if (!object) return nullptr;
    object->SetParent(item->matherObject.Get(), false);
    object->SetLocalPosition({xpos + worldLong, 0, 0});
    PoolManager::NotifyTaken(*object, *item);
    return object;
}

engine::GameObject* Game::InjectPoolBoolet(PoolManager::PoolItem* item, const engine::GameObject& booletPos) {
    if (!item) return nullptr;
    engine::GameObject* object = PoolManager::Take(*item);
    if (!object) return nullptr;
    object->SetPosition(booletPos.position());
    object->SetRotation(booletPos.rotation());
    PoolManager::NotifyTaken(*object, *item);
    return object;
}

void Game::Tick(int32_t value) {
    floorTimer += value;
    pitTimer += value;
    fenceTimer += value;
    bushesTimer += value;
    houseTimer += value;
    longHouseTimer += value;
    obstacleTimer += value;
    mobsTimer += value;
    coinTimer += value;
    boxTimer += value;
    succubTimer += value;
    portalTimer += value;
    coinLong += value;
    boxLong += value;
}

int32_t Game::PitWidth() const {
    // The edge, then the gap tiles: a runner held against the forward wall is carried at the
    // world's speed only, so the gap grows with the speed more slowly than the speed itself.
    return 1 + static_cast<int32_t>(objectSpeed * pitGapPerSpeed);
}

void Game::CreateItem() {
    engine::Random& rng = random();
    // 1. Every timer and window advances by one step.
    Tick(-1);
    // 2, 3. Inside a pit: a gap tile, then the right edge when the pit's width has run out.
    if (isEmpty && pitTimer >= 1) Lay(empty);
    if (pitTimer <= 0 && isEmpty) {
        floorTimer += 1;
        Lay(pitRight);
        isEmpty = false;
    }
    // 4. The ground.
    const bool pitSlot = fenceTimer <= 0 && longHouseTimer <= 0 && pitTimer <= 0 && gameTimer > 4;
    if (bossLvL) {
        if (pitSlot) {
            // The end of the street: a pit the run never climbs out of, with the portal over it.
            Lay(pitLeft);
            pitTimer = 0;
            portalOpen();
            isEmpty = true;
            Tick(200);
        } else if (pitTimer < 1) {
            Lay(floor);
            floorTimer = 1;
        }
    } else if (floorTimer < 1) {
        const int r = rng.Range(0, 100);
        if (r <= 20 && pitSlot) {
            Lay(pitLeft);
            pitTimer = 0;
            isEmpty = true;
            Tick(PitWidth());
        } else {
            Lay(floor);
            floorTimer = 1;
        }
    }
    // 5. Fence.
    if (fenceTimer <= 0 && !isEmpty) {
        Lay(fence);
        fenceTimer = 11;
    }
    // 6. Bushes.
    if (bushesTimer <= 0 && pitTimer <= -1 && fenceTimer >= 3) {
        Lay(bushes);
        bushesTimer = rng.Range(2, 4);
    }
    // 7. Houses, and the coin and box windows after them.
    if (houseTimer <= 0 && gameTimer > 5) {
        const int r = rng.Range(0, 100);
        if (r <= 20) {
            Lay(longHouse);
            houseTimer = rng.Range(25, 30);
            longHouseTimer = 15;
            coinLong = 10;
            boxLong = 10;
        } else {
            Lay(house);
            houseTimer = rng.Range(15, 30);
            longHouseTimer = 6;
            coinLong = 4;
            boxLong = 4;
        }
        coinTimer = 2;
        boxTimer = 3;
    }
    // 8. Obstacles, never on the way to the end of the street.
    if (obstacleTimer <= 0 && pitTimer <= -3 && !bossLvL) {
        Lay(obstacler);
        obstacleTimer = rng.Range(10, 30);
    }
    // 9. Enemies, while an obstacle's timer runs.
    if (pitTimer <= -1 && obstacleTimer >= 1 && mobsTimer <= 0) {
        Lay(mobs);
        mobsTimer = rng.Range(15, 20) - monsterMultiplaer;
    }
    // 10. Arches.
    if (gameTimer >= 100 && pitTimer <= -6 && longHouseTimer <= -2) {
        Lay(arch);
        isCanSpeedUp = false;
        gameTimer = 0;
        arcTimer += 1;
    }
    // 11. Boxes: the one take that looks at its pool first.
    if (box && !box->pool.empty() && boxTimer <= 0 && boxLong >= 1) {
        const int r = rng.Range(0, 100);
        if (r >= 91) {
            Lay(shieldBox);
        } else if (r >= 41) {
            Lay(box);
        }
    }
    // 12. Coins, and scrolls instead once four arches are laid.
    if (coinTimer <= 0 && coinLong >= 1) {
        const int r = rng.Range(0, 100);
        if (r >= 71) Lay(arcTimer >= 4 ? scrolls : coin);
    }
    // 13. Succubs, from the third arch on.
    if (arcTimer >= 3 && succubTimer <= 0) {
        Lay(succubs);
        succubTimer = rng.Range(120, 180) - monsterMultiplaer;
    }
    // 14. Score and the steps since the last arch.
    score += static_cast<int32_t>(objectSpeed * 0.25f);
    gameTimer += 1;
}

void Game::CloudCreate() {
    Lay(cloud);
}

void Game::DescribeMessages(engine::MessageTable& table) {
    SceneService<Game>::DescribeMessages(table);
    table.Add("SetLaserOnPosition", &Game::SetLaserOnPosition);
    table.Add("CloudCreate", &Game::CloudCreate);
}
