// SPDX-License-Identifier: GPL-3.0-or-later
// A shop item file's text as the shop reads it, its icon loaded through a running engine's sprites
// from a folder holding one whole and one cut-off picture; a damaged item sells nothing, and no
// price it keeps is below nothing or beyond the most a balance could hold.
#include "ScratchFolder.h"

#include "Code/Shop/ShopItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

const ScratchFolder& Scratch() {
    static const ScratchFolder scratch("shop-item");
    return scratch;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStdoutEnabled(false);
    Scratch().Write("Resources/Images/Shop/Shield.svg",
                    R"(<svg viewBox="0 0 64 64" data-ppu="64"><g/></svg>)");
    Scratch().Write("Resources/Images/Shop/Cut.svg", R"(<svg viewBox="0 0 64 64"><g>)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An engine of its own for each input: its sprites are read once and kept.
    engine::Engine engine;
    engine.resources().SetAssetRoot(Scratch().path().string());
    const auto item =
        ShopItem::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Shop/Fuzz");
    if (!item || item->cost < 0 || item->cost > ShopItem::kMaxCost || item->title.empty()) __builtin_trap();
    return 0;
}
