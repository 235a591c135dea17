// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 layers make contacts (solid ones and triggers). The
// matrix is symmetric; a fresh one lets every layer collide with every layer.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix();

    // Layers outside 0 to 31 are refused with a warning.
    void Ignore(int a, int b, bool ignore = true);
    // Every pair of this layer with every layer (itself included).
    void IgnoreAll(int layer, bool ignore = true);
    bool Collides(int a, int b) const;
    // The layers that collide with this one, one bit per layer.
    uint32_t CollisionMask(int layer) const;
    void Reset();

    bool operator==(const LayerCollisionMatrix& other) const { return _rows == other._rows; }

private:
    std::array<uint32_t, kLayers> _rows;
};

} // namespace engine
