// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Gives each finger on the screen a small pointer identifier: the lowest one
// not in use, so the first finger down is 0, a second finger held with it is 1,
// and a finger going down after every other was lifted is 0 again.
class PointerIds {
public:
    // The identifier for this finger of this touch device (a finger's number is
    // only its own device's), given a new one if it has none.
    int Acquire(int64_t finger, int64_t device = 0);
    std::optional<int> Find(int64_t finger, int64_t device = 0) const;
    // Frees the finger's identifier; returns it, or nothing for an unknown finger.
    std::optional<int> Release(int64_t finger, int64_t device = 0);
    void Clear() { _fingers.clear(); }
    size_t size() const { return _fingers.size(); }

    struct Entry {
        int64_t finger;
        int64_t device;
        int id;
    };
    const std::vector<Entry>& entries() const { return _fingers; }

private:
    std::vector<Entry> _fingers;
};

} // namespace engine
