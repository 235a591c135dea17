// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/StreetUnit.h"

#include "Code/World/Game.h"

// Carries a street enemy through its pooled life. Creation records the template's rotation and
// layer, the latter replacing the constructor's; each draw from a pool notes that pool and
// restarts the unit, and ReturnToPool parks it again. FindGun fills in what StreetShot fires with.
void StreetUnit::OnCreate() {
    AbstractUnit::OnCreate();
    _templateEuler = gameObject().localEulerAngles();
    liveLayer = gameObject().layer();
}

void StreetUnit::FindPools() {
    if (!_poolManager) _poolManager = SceneService<PoolManager>::Get(false);
}

void StreetUnit::FindGun(std::string_view shots) {
    FindPools();
    // Only what is still unset is looked up, so repeated calls cost little and a point set
    // beforehand is kept.
    if (!_boolet) {
        if (PoolManager* pools = _poolManager.Get()) _boolet = pools->Find(shots);
    }
    if (!booletPoint) booletPoint = gameObject().FindChild("BooletPoint");
}

void StreetUnit::OnTakenFromPool(std::string_view pool) {
    FindPools();
    // Noted before Restart, so an override can already rely on it.
    if (PoolManager* pools = _poolManager.Get()) _sourcePool = pools->Find(pool);
    Restart();
}

void StreetUnit::Restart() {
    StartAfresh();
    gameObject().SetLayer(liveLayer);
}

void StreetUnit::StandAsLaid() {
    engine::GameObject& o = gameObject();
    o.SetLocalEulerAngles(_templateEuler);
    const glm::vec3 at = o.position();
    // Only the height changes: placed at (12, 3, 0) with flor 1, it stands at (12, 1, 0).
    o.SetPosition({at.x, flor, at.z});
}

void StreetUnit::ReturnToPool() {
    engine::GameObject& o = gameObject();
    o.SetLayer(liveLayer);
    FindPools();
    if (PoolManager* pools = _poolManager.Get())
        pools->PutBackOr(_sourcePool, _homePool, o);
    else
        o.SetActive(false);
}

bool StreetUnit::StreetShot() {
    const engine::GameObject* at = booletPoint.Get();
    Game* game = _game.Get();
    // Its clips go on looping on a street held behind the boss portal; they fire nothing.
    if (!at || !game || game->isStreetClosed || InDeathState()) return false;
    return game->InjectPoolBoolet(_boolet, *at) != nullptr;
}
