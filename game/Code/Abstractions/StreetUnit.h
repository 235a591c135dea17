// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/PoolManager.h"
#include "Interfaces/PoolTaken.h"

#include <string_view>

// An enemy of the street's pools. Taken from its pool it starts as new (`Restart`) and learns
// which pool it came from; done with (its death played, or gone out of the street), it goes back
// there on its live layer. Its shots, where it fires any, come from a pool too, at its
// "BooletPoint" child; none while it dies, nor on a street held behind the boss portal.
class StreetUnit : public AbstractUnit, public Interfaces::PoolTaken {
public:
    // The layer it lives on (its template's: a pooled copy goes back to it when drawn again).
    int liveLayer;
    // The street height it stands at when laid.
    float flor = 0;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<engine::GameObject> booletPoint;
    PoolManager::PoolItem* _boolet = nullptr;

    void OnTakenFromPool(std::string_view pool) final;
    // Back to the pool it was drawn from, else to its home pool, else only switched off.
    void ReturnToPool();
    virtual bool InDeathState() const = 0;
    // Starts as new (whole, alive, on its live layer); a unit adds what is its own.
    virtual void Restart();

protected:
    StreetUnit(std::string_view homePool, int layer) : liveLayer(layer), _homePool(homePool) {}
    void OnCreate() override;
    // Finds what its shots need, once each: the pools, its shots' pool and its boolet point.
    void FindGun(std::string_view shots);
    // One shot from its gun; false (and none) while it dies, on a street held behind the boss
    // portal, or without its gun.
    bool StreetShot();
    // Facing the way its template does, at its floor's height where it was placed.
    void StandAsLaid();

private:
    void FindPools();
    std::string_view _homePool;
    PoolManager::PoolItem* _sourcePool = nullptr;
    glm::vec3 _templateEuler{0, 0, 0};
};
