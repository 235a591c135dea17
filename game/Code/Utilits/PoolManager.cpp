// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Utilits/PoolManager.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "Interfaces/PoolTaken.h"

#include <algorithm>

// Fills every configured pool with inactive copies of its templates, then lends them out and takes
// them back. Take and TakeNamed remove a handle from the pool and switch the object on; PutBack
// appends it again and switches it off. An object in use is listed in no pool, so whoever took it
// has to return it. NotifyTaken is a separate call so that the caller can place the object before
// its components hear of it.
void PoolManager::OnCreateService() {
    // Throws when no Game is registered, so Game has to be created before this service.
    _game = SceneService<Game>::Get(false);
    for (PoolItem& item : poolItems) {
        const std::vector<int32_t>& counts = _game->poolCount;
        int count = 0;
        if (item.index >= 0 && item.index < static_cast<int>(counts.size())) {
            count = counts[static_cast<size_t>(item.index)];
        } else {
            engine::Log::WarningF("Pool \"", item.name, "\" has no size at index ", item.index,
                                  "; it stays empty");
        }
        // A count of 0, from the table or from a bad index, leaves the pool empty.
        Fill(item, count);
    }
}

void PoolManager::Fill(PoolItem& item, int count) {
    if (count <= 0) return;
    // Room for authored pieces that join the pool when they first scroll off.
    item.pool.reserve(static_cast<size_t>(count) * 2 + 32);
    std::vector<const engine::GameObject*> templates;
    for (const auto& t : item.items) {
        if (t) templates.push_back(t.Get());
    }
    if (templates.empty()) {
        engine::Log::WarningF("Pool \"", item.name, "\" has no template; it stays empty");
        return;
    }
    engine::GameObject* parent = item.matherObject.Get();
    if (!parent)
        engine::Log::WarningF("Pool \"", item.name, "\" has no parent object; its pieces stay at the root");
    for (int i = 0; i < count; ++i) {
        const int pick = random().Range(0, static_cast<int>(item.items.size()));
        const engine::GameObject* source = item.items[static_cast<size_t>(pick)].Get();
        // The draw covers empty slots too, and those fall back to the first live template: with
        // items A, empty, B, two of the three slots yield A.
        if (!source) source = templates.front();
        engine::CopyPlacement placement;
        placement.parent = parent;
        placement.worldPositionStays = false;
        engine::GameObject& copy = scene().Instantiate(*source, placement);
        item.pool.emplace_back(copy);
        copy.SetActive(false);
    }
}

// The result points into poolItems, and Game keeps such pointers for the whole run, so poolItems
// must not grow, shrink or be reordered once they are handed out.
PoolManager::PoolItem* PoolManager::Find(std::string_view name) {
    for (PoolItem& item : poolItems) {
        if (item.name == name) return &item;
    }
    if (std::find(_warnedMissing.begin(), _warnedMissing.end(), name) == _warnedMissing.end()) {
        _warnedMissing.emplace_back(name);
        engine::Log::WarningF("Pool \"", name, "\" not found");
    }
    return nullptr;
}

engine::GameObject* PoolManager::Take(PoolItem& item) {
    // Objects destroyed while pooled are passed over (handles to them read empty).
    while (!item.pool.empty()) {
        engine::GameObject* object = item.pool.front().Get();
        // Erased before the check, so a dead handle leaves the pool for good and each pass brings
        // the loop nearer its end.
        item.pool.erase(item.pool.begin());
        if (!object) continue;
        object->SetActive(true);
        GameTrace::Line("take ", object->name(), " from ", item.name);
        return object;
    }
    if (!item.warnedEmpty) {
        // Nothing here clears the flag, so a pool that refills and runs dry again stays quiet.
        item.warnedEmpty = true;
        engine::Log::WarningF("Pool \"", item.name, "\" is empty; nothing is placed");
    }
    return nullptr;
}

void PoolManager::PutBack(PoolItem& item, engine::GameObject& object) {
    GameTrace::Line("return ", object.name(), " to ", item.name);
    item.pool.emplace_back(object);
    object.SetActive(false);
}

void PoolManager::PutBackOr(PoolItem* source, std::string_view fallback, engine::GameObject& object) {
    PoolItem* pool = source ? source : Find(fallback);
    if (pool)
        PutBack(*pool, object);
    else
        object.SetActive(false);
}

void PoolManager::NotifyTaken(engine::GameObject& object, const PoolItem& item) {
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        if (auto* listener = dynamic_cast<Interfaces::PoolTaken*>(component.get()))
            listener->OnTakenFromPool(item.name);
    }
}

engine::GameObject* PoolManager::TakeNamed(PoolItem& item, std::string_view name) {
    for (auto it = item.pool.begin(); it != item.pool.end(); ++it) {
        engine::GameObject* object = it->Get();
        if (!object || object->name() != name) continue;
        // Erasing invalidates the iterator, which is why the object is fetched first and the loop
        // is left straight after. Dead handles passed on the way stay in the pool, unlike in Take.
        item.pool.erase(it);
        object->SetActive(true);
        GameTrace::Line("take ", object->name(), " from ", item.name);
        return object;
    }
    return nullptr;
}
