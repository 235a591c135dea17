// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Resources;
class Sprite;
} // namespace engine

// An authored shop item: its picture, the title that decides what buying it grants, its price
// and the line under it that says what it really gives.
struct ShopItem final {
    // Prices above this are taken for a typing slip: the balance could never reach them.
    static constexpr int32_t kMaxCost = 1'000'000;
    // A shop item file is a few hundred bytes; one larger than this is not read at all.
    static constexpr uint64_t kMaxFileBytes = 64 * 1024;

    std::shared_ptr<const engine::Sprite> icone;
    // The resource path `icone` was loaded from.
    std::string iconePath;
    std::string title;
    int32_t cost = 0;
    std::string description;

    // The item at a resource path ("Shop/DronCharges" is "<Resources>/Shop/DronCharges.json").
    // A missing, damaged or too large file warns once, naming the file and what is wrong, and gives an
    // item titled after its path at no price, with nothing to grant: the shop goes on without it.
    static std::shared_ptr<const ShopItem> Load(engine::Resources& resources, std::string_view path);
    // The item in a JSON text; `where` names it in the warnings. Its icon is loaded through the
    // running engine's sprites. Never null.
    static std::shared_ptr<const ShopItem> Parse(std::string_view text, std::string_view where);
};
