// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/PointerIds.h"

#include <algorithm>

namespace engine {

// Gives each finger and device pair a small id for as long as it is listed. Acquire returns the id
// already held, or else the lowest free one: with 0 and 2 taken, the next is 1. Release frees an
// id for reuse, so ids are unique only among current entries.
int PointerIds::Acquire(int64_t finger, int64_t device) {
    if (auto known = Find(finger, device)) return *known;
    int id = 0;
    // Few fingers are ever down at once; a linear search is the fastest way.
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Entry& e) { return e.id == id; }))
        ++id;
    _fingers.push_back({finger, device, id});
    return id;
}

std::optional<int> PointerIds::Find(int64_t finger, int64_t device) const {
    for (const Entry& e : _fingers) {
        if (e.finger == finger && e.device == device) return e.id;
    }
    return std::nullopt;
}

std::optional<int> PointerIds::Release(int64_t finger, int64_t device) {
    for (auto it = _fingers.begin(); it != _fingers.end(); ++it) {
        if (it->finger == finger && it->device == device) {
            // Copied first, since erasing invalidates the iterator.
            const int id = it->id;
            _fingers.erase(it);
            return id;
        }
    }
    return std::nullopt;
}

} // namespace engine
