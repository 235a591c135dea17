// A shop item file's text as the shop reads it; a damaged one sells nothing, and no price it
// keeps is below nothing or beyond the most a balance could hold.
#include "Code/Shop/ShopItem.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto item =
        ShopItem::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Shop/Fuzz");
    if (!item || item->cost < 0 || item->cost > ShopItem::kMaxCost || item->title.empty()) __builtin_trap();
    return 0;
}
