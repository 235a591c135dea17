// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 layer names of a game and the masks built from them. The engine
// knows no names of its own beyond "Default" at 0; the game fills the table.
class LayerTable {
public:
    static constexpr int kCount = 32;

    LayerTable();
    void SetName(int layer, std::string name);
    const std::string& NameOf(int layer) const;
    // -1 for a name no layer carries.
    int NameToLayer(std::string_view name) const;
    // Unknown names add nothing and log one warning each.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    static uint32_t MaskOf(int layer) { return (layer >= 0 && layer < kCount) ? (1u << layer) : 0u; }

private:
    std::array<std::string, kCount> _names;
};

} // namespace engine
