// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// Keeps the trigger pairs that touch and turns changes into enter and leave
// callbacks after the step. A pair is judged by its state at hand-out time,
// not by Box2D's begin and end calls, so a shape rebuilt while touching (a
// unit turning round inside a zone) reports nothing, and a pair whose side
// left physics reports its leave only to the side still in physics. Sides are
// held by handles: a collider destroyed before the hand-out ends its pairs
// without any callback.
class TriggerTracker {
public:
    TriggerTracker();

    // A Box2D trigger contact between the two began (+1) or ended (-1).
    void Touch(Collider& a, Collider& b, int delta);
    // Hands out what changed since the last call, in the order the pairs changed.
    void Deliver();
    void Clear();
    size_t pairCount() const { return _index.size(); }

private:
    struct Pair {
        Handle<Collider> a; // the one that entered physics first
        Handle<Collider> b;
        int contacts = 0;
        bool reported = false;
        bool dirty = false;
    };

    uint32_t Find(uint64_t key) const;
    uint32_t Insert(uint64_t key, Collider& a, Collider& b);
    void Erase(uint32_t slot);
    void MarkDirty(uint32_t slot);
    static bool InPhysics(const Collider& collider);
    static void Notify(Collider& self, Collider& other, bool enter);

    std::vector<Pair> _pairs;
    std::vector<uint32_t> _free;
    // Pair keys (both collider ids) with their slots, sorted by key.
    std::vector<std::pair<uint64_t, uint32_t>> _index;
    std::vector<uint32_t> _dirty;
    std::vector<uint32_t> _handing;
};

} // namespace engine
