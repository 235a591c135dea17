#include "Code/World/Game.h"

#include "Code/Data/ProjectileData.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/SaveLoadSettings.h"

void Game::OnCreateService() {
    ProjectileData::ProjectileList::Initialize();
    _saveLoadSettings = SceneService<SaveLoadSettings>::Get(false);
    EventBus::portal.Add(this, &Game::BossPortalActive);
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

void Game::BossPortalActive(CameraEffect::Borders) {
    objectSpeed = 0;
    objectSpeedBooster = 0;
}
