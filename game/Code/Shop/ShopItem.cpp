// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Shop/ShopItem.h"

#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Thrown inside the reader only; says which field is wrong.
struct Damaged {
    // Field name and complaint, such as "title is missing", put into Parse's warning.
    std::string what;
};

// A missing key and a null count as the same: an error if required, otherwise an empty string. A
// value of another type is an error even in an optional field, so a description of 5 damages the
// whole item.
std::string Text(const json& object, const char* key, bool required) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) throw Damaged{std::string(key) + " is missing"};
        return {};
    }
    if (!it->is_string()) throw Damaged{std::string(key) + " needs a string"};
    return it->get<std::string>();
}

// Nothing to grant and nothing to pay: an unknown title at no price.
std::shared_ptr<const ShopItem> Empty(std::string_view where) {
    // The cost stays 0, yet the item is not given away: a path that matches no title in the shop's
    // table is refused as not for sale.
    auto item = std::make_shared<ShopItem>();
    item->title = where;
    return item;
}

} // namespace

std::shared_ptr<const ShopItem> ShopItem::Parse(std::string_view text, std::string_view where) {
    // With exceptions turned off, bad JSON comes back as a discarded value; the catch below takes
    // only Damaged.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::WarningF("Shop item ", where, " is not a JSON object; it sells nothing");
        return Empty(where);
    }
    try {
        auto item = std::make_shared<ShopItem>();
        item->title = Text(root, "title", true);
        if (item->title.empty()) throw Damaged{"title is empty"};
        auto cost = root.find("cost");
        // The type is tested first because get would throw the library's own exception on a
        // string, which nothing here catches. A price written 10.0 is refused too, being a
        // floating-point number.
        if (cost == root.end() || !cost->is_number_integer() || cost->get<long long>() < 0 ||
            cost->get<long long>() > kMaxCost)
            throw Damaged{"cost needs a whole number of coins from 0 to 1000000"};
        item->cost = static_cast<int32_t>(cost->get<long long>());
        item->description = Text(root, "description", false);
        item->iconePath = Text(root, "icone", false);
        // Without a path icone stays null, and the shop page hides the picture.
        if (!item->iconePath.empty()) item->icone = engine::Sprite::Load(item->iconePath);
        return item;
    } catch (const Damaged& damaged) {
        engine::Log::WarningF("Shop item ", where, " is damaged: ", damaged.what, "; it sells nothing");
        return Empty(where);
    }
}

std::shared_ptr<const ShopItem> ShopItem::Load(engine::Resources& resources, std::string_view path) {
    const std::optional<std::string> file = resources.Resolve(path, {".json"});
    if (!file) {
        resources.WarnMissing(path, "shop item");
        return Empty(path);
    }
    std::string text, error;
    switch (engine::FileLimit::Read(*file, kMaxFileBytes, text, error)) {
    case engine::FileLimit::Result::Read:
        return Parse(text, path);
    case engine::FileLimit::Result::TooLarge:
        engine::Log::WarningF("Shop item ", *file, " ", error, "; it sells nothing");
        return Empty(path);
    // Leaves the switch for the shared warning below.
    case engine::FileLimit::Result::Unreadable:
        break;
    }
    engine::Log::WarningF("Shop item ", path, " cannot be read; it sells nothing");
    return Empty(path);
}
