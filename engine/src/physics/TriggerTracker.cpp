// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {
// Counts Box2D trigger contacts per pair of colliders and turns the net change into callbacks
// later. Touch adjusts a pair's count and queues its slot; Deliver compares the pair's state with
// what was last reported and has Notify tell both sides. Pairs live in reusable slots: _index
// finds a slot by key and _free lists the empty ones. kNone stands for no slot.
constexpr uint32_t kNone = 0xFFFFFFFFu;

bool KeyLess(const std::pair<uint64_t, uint32_t>& entry, uint64_t key) {
    return entry.first < key;
}
} // namespace

TriggerTracker::TriggerTracker() {
    _pairs.reserve(256);
    _free.reserve(256);
    _index.reserve(256);
    _dirty.reserve(256);
    _handing.reserve(256);
}

bool TriggerTracker::InPhysics(const Collider& collider) {
    return collider.IsAlive() && !collider.IsDestroyed() && collider._world != nullptr;
}

uint32_t TriggerTracker::Find(uint64_t key) const {
    auto it = std::lower_bound(_index.begin(), _index.end(), key, KeyLess);
    return (it != _index.end() && it->first == key) ? it->second : kNone;
}

uint32_t TriggerTracker::Insert(uint64_t key, Collider& a, Collider& b) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_pairs.size());
        _pairs.emplace_back();
    }
    Pair& p = _pairs[slot];
    p = Pair{};
    p.a = Handle<Collider>(a);
    p.b = Handle<Collider>(b);
    // Inserting at the lower bound keeps _index sorted, which the binary search in Find depends
    // on.
    _index.insert(std::lower_bound(_index.begin(), _index.end(), key, KeyLess), {key, slot});
    return slot;
}

void TriggerTracker::Erase(uint32_t slot) {
    // A plain scan, because _index is sorted by key and not by slot.
    for (auto it = _index.begin(); it != _index.end(); ++it) {
        if (it->second == slot) {
            _index.erase(it);
            break;
        }
    }
    _pairs[slot] = Pair{};
    _free.push_back(slot);
}

void TriggerTracker::MarkDirty(uint32_t slot) {
    Pair& p = _pairs[slot];
    // The flag keeps a slot from being queued twice, however many contacts change before the
    // hand-out.
    if (p.dirty) return;
    p.dirty = true;
    _dirty.push_back(slot);
}

void TriggerTracker::Touch(Collider& a, Collider& b, int delta) {
    Collider* first = &a;
    Collider* second = &b;
    if (second->_id < first->_id) std::swap(first, second);
    // The smaller id goes in the high half, so both argument orders give one key: ids 7 and 3 make
    // (3 << 32) | 7.
    const uint64_t key = (static_cast<uint64_t>(first->_id) << 32) | second->_id;
    uint32_t slot = Find(key);
    if (slot == kNone) {
        // An end for a pair already handed out and closed; or a begin with a side
        // already destroyed, which must not start a pair.
        if (delta < 0 || !first->IsAlive() || !second->IsAlive()) return;
        slot = Insert(key, *first, *second);
    }
    Pair& p = _pairs[slot];
    // Two colliders can share several contacts, so they are counted: 1, 2, 1 is still touching,
    // and only 0 means apart. The count never drops below zero.
    p.contacts = std::max(0, p.contacts + delta);
    MarkDirty(slot);
}

void TriggerTracker::Notify(Collider& self, Collider& other, bool enter) {
    GameObject& object = self.gameObject();
    Scene& scene = object.scene();
    const auto& components = object.components();
    // Index loops: a callback may add components, and may end either side.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!self.IsAlive() || !other.IsAlive()) return;
        scene.DeliverTrigger(*components[i], other, enter);
    }
    Rigidbody* body = self.attachedRigidbody();
    // A body on the collider's own object is skipped, as its components were told in the first
    // loop.
    if (!body || !self.IsAlive() || !body->IsAlive() || &body->gameObject() == &object) return;
    const auto& bodyComponents = body->gameObject().components();
    for (size_t i = 0; i < bodyComponents.size(); ++i) {
        if (!self.IsAlive() || !other.IsAlive() || !body->IsAlive()) return;
        scene.DeliverTrigger(*bodyComponents[i], other, enter);
    }
}

void TriggerTracker::Deliver() {
    _handing.clear();
    // After the swap _dirty is empty, so changes made by callbacks gather there and wait for the
    // next Deliver.
    _handing.swap(_dirty);
    // Index loop with bounds checks: a callback may clear everything (a scene torn down).
    for (size_t i = 0; i < _handing.size(); ++i) {
        const uint32_t slot = _handing[i];
        if (slot >= _pairs.size()) break;
        // Cleared before the callbacks, so that a Touch from inside one can queue the pair again.
        _pairs[slot].dirty = false;
        Collider* a = _pairs[slot].a.Get();
        Collider* b = _pairs[slot].b.Get();
        if (!a || !b) {
            Erase(slot);
            continue;
        }
        const bool inside = _pairs[slot].contacts > 0 && InPhysics(*a) && InPhysics(*b);
        if (inside != _pairs[slot].reported) {
            _pairs[slot].reported = inside;
            // Only slots and handles are trusted across callbacks.
            Handle<Collider> ha = _pairs[slot].a;
            Handle<Collider> hb = _pairs[slot].b;
            if (ha && hb && InPhysics(*ha)) Notify(*ha, *hb, inside);
            // The handles are tested again because the first Notify may have destroyed either
            // side.
            if (ha && hb && InPhysics(*hb)) Notify(*hb, *ha, inside);
            if (slot >= _pairs.size()) break;
        }
        const Pair& p = _pairs[slot];
        // A dirty pair is still queued in _dirty; freeing its slot now could let a new pair take
        // it while the old entry waits.
        if (!p.dirty && !p.reported && p.contacts == 0) Erase(slot);
    }
    _handing.clear();
}

void TriggerTracker::Clear() {
    _pairs.clear();
    _free.clear();
    _index.clear();
    _dirty.clear();
    _handing.clear();
}

} // namespace engine
