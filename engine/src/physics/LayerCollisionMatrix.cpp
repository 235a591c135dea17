// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// Holds a symmetric table of which layers collide: bit b of row a is set when the two do. Ignore
// writes both halves of a pair, so readers need only one row.
bool Valid(int layer) {
    return layer >= 0 && layer < LayerCollisionMatrix::kLayers;
}
} // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    Reset();
}

void LayerCollisionMatrix::Reset() {
    // Every bit set: all pairs collide, including a layer with itself.
    _rows.fill(0xFFFFFFFFu);
}

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        Log::WarningF("Collision between layers ", a, " and ", b,
                      " left as it was: layers are numbered 0 to 31");
        return;
    }
    const auto ia = static_cast<size_t>(a);
    const auto ib = static_cast<size_t>(b);
    if (ignore) {
        // Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
        _rows[ia] &= ~(1u << b);
        _rows[ib] &= ~(1u << a);
    } else {
        _rows[ia] |= 1u << b;
        _rows[ib] |= 1u << a;
    }
}

void LayerCollisionMatrix::IgnoreAll(int layer, bool ignore) {
    if (!Valid(layer)) {
        Log::WarningF("Collisions of layer ", layer, " left as they were: layers are numbered 0 to 31");
        return;
    }
    for (int other = 0; other < kLayers; ++other)
        Ignore(layer, other, ignore);
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    // An out-of-range layer collides with nothing; the check also keeps the index and shift in
    // bounds.
    if (!Valid(a) || !Valid(b)) return false;
    return (_rows[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) const {
    return Valid(layer) ? _rows[static_cast<size_t>(layer)] : 0u;
}

} // namespace engine
