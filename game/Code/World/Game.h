// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Camera/CameraEffect.h"
#include "Code/Utilits/PatternService.h"
#include "Code/Utilits/PoolManager.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MenuControler;
class PlayerControler;
class SaveLoadSettings;
struct Dialog;

// The run controller: the speed the world scrolls at, the generation timers and pools of
// the street, the score and the counters, the pause flag everything obeys, the layer masks
// of every query, the laser, the shop view and the heads-up display.
class Game final : public SceneService<Game> {
public:
    int ExecutionOrder() const override { return -100; }
    ~Game() override;

    // --- scene references ---
    engine::Handle<engine::GameObject> menu;
    engine::Handle<engine::GameObject> advertising;
    engine::Handle<engine::GameObject> deadMenu;
    engine::Handle<engine::GameObject> shop;
    engine::Handle<engine::GameObject> shopViewObj;
    // What the camera follows in the run, at `runLens`: the scene's point that keeps the view on
    // the player (the player itself when unset).
    engine::Handle<engine::GameObject> runViewObj;
    float runLens = 4.85f;
    engine::Handle<engine::GameObject> BossPortal;
    engine::Handle<engine::GameObject> BossPortalEndIn;
    engine::Handle<engine::FollowCamera> virtualCamera;
    engine::Handle<engine::ui::Slider> ultySlider;
    engine::Handle<engine::ui::Text> coinCountText;
    engine::Handle<engine::ui::Text> dronChargeCountText;
    engine::Handle<engine::ui::Image> dronImage;
    engine::Handle<engine::ui::Image> ultyImage;
    std::vector<engine::Handle<engine::GameObject>> startDecor;
    engine::Handle<engine::AudioSource> musicSource;
    engine::AudioClip gameMuisic;
    engine::Handle<engine::GameObject> laser;
    std::shared_ptr<const Dialog> startGameDialog;

    // --- flags ---
    bool isPause = true;
    bool isShop = false;
    bool isGameStarted = false;
    bool isCanSpeedUp = false;
    bool isShowTutorialAgan = false;
    bool bossLvL = false;
    // The boss portal has been entered: the street is left behind for good. From then on it
    // holds still as in a pause (its scrolling, its generator, its enemies and their shots),
    // and nothing on it sets it going again, so nothing of it acts behind the portal.
    bool isStreetClosed = false;

    // --- layer masks, built when the service registers ---
    uint32_t layerMaskGround = 0;
    // What the player stands on: the ground, and the arena's shifting platforms, which the
    // enemies pass through but a player must be able to jump from.
    uint32_t layerMaskPlayerGround = 0;
    uint32_t layerMaskEnemy = 0;
    uint32_t layerMaskBoolet = 0;
    uint32_t layerMaskPlayer = 0;
    uint32_t layerMaskItems = 0;

    // --- counters and world values ---
    int32_t score = 0;
    int32_t dronChargeCount = 0;
    int32_t ultyChargeCount = 0;
    int32_t resurectionCount = 1;
    float objectSpeed = 0;
    float objectSpeedBooster = 0;
    float xpos = 0;
    float worldLong = 44;
    // Gap tiles of a pit per unit of speed (truncated): a pit is as wide as a runner held against
    // the street's forward wall, carried at the world's speed, still clears (docs/tuning.md).
    float pitGapPerSpeed = 0.4f;
    int32_t monsterMultiplaer = 1;
    std::vector<int32_t> poolCount;

    // --- generation state: a timer is due at 0 or less ---
    float gameTimer = 0;
    int32_t floorTimer = 0;
    int32_t pitTimer = 5;
    bool isEmpty = false;
    int32_t fenceTimer = 0;
    int32_t bushesTimer = 0;
    int32_t houseTimer = 0;
    int32_t longHouseTimer = 0;
    int32_t obstacleTimer = 0;
    int32_t mobsTimer = 0;
    int32_t succubTimer = 0;
    int32_t coinTimer = 0;
    int32_t coinLong = 0;
    int32_t boxTimer = 0;
    int32_t boxLong = 0;
    int32_t portalTimer = 0;
    int32_t arcTimer = 0;

    // --- the pools, found by name before the first frame ---
    PoolManager::PoolItem* floor = nullptr;
    PoolManager::PoolItem* pitLeft = nullptr;
    PoolManager::PoolItem* pitRight = nullptr;
    PoolManager::PoolItem* empty = nullptr;
    PoolManager::PoolItem* fence = nullptr;
    PoolManager::PoolItem* bushes = nullptr;
    PoolManager::PoolItem* house = nullptr;
    PoolManager::PoolItem* longHouse = nullptr;
    PoolManager::PoolItem* obstacler = nullptr;
    PoolManager::PoolItem* mobs = nullptr;
    PoolManager::PoolItem* succubs = nullptr;
    PoolManager::PoolItem* arch = nullptr;
    PoolManager::PoolItem* cloud = nullptr;
    PoolManager::PoolItem* coin = nullptr;
    PoolManager::PoolItem* box = nullptr;
    PoolManager::PoolItem* shieldBox = nullptr;
    PoolManager::PoolItem* scrolls = nullptr;
    PoolManager::PoolItem* cyborgs = nullptr;
    PoolManager::PoolItem* flyingSkulls = nullptr;

    engine::Handle<PoolManager> poolManager;

    // --- operations ---
    void StartGame();
    void NextLvL();
    void Shoping();
    void OpenForm();
    void SetLaserOnPosition();
    void BossPortalActive(CameraEffect::Borders borders);
    void portalOpen();

    // The level generator: one step lays the next column of the street.
    void CreateItem();
    void Tick(int32_t value);
    // Steps from a pit's left edge to its right edge at the present speed.
    int32_t PitWidth() const;
    void CloudCreate();

    // Take the first idle object of a pool and place it: at the placing point ahead of the
    // street, or at a firing point (world position and rotation). Null when the pool is empty.
    engine::GameObject* InjectPool(PoolManager::PoolItem* item);
    engine::GameObject* InjectPoolBoolet(PoolManager::PoolItem* item, const engine::GameObject& booletPos);

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine LaserRoutine();
    void UpdateHud();
    void Lay(PoolManager::PoolItem* item) { InjectPool(item); }

    engine::Handle<MenuControler> _menuControler;
    engine::Handle<SaveLoadSettings> _saveLoadSettings;
    engine::Handle<PlayerControler> _controler;
    engine::RoutineId _laserRoutine;
    bool _worldGotGoing = false;
    // What the heads-up display shows now, so its labels are rebuilt only on a change.
    int64_t _shownCoins = -1;
    int64_t _shownDronCharges = -1;
};
