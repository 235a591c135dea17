// SPDX-License-Identifier: GPL-3.0-or-later
// The check every picture file passes before the image decoder or the rasteriser sees it, the
// same bytes read once as a PNG and once as an SVG.
#include "render/PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(std::string_view name, std::string_view bytes) {
    std::string error;
    const auto header = engine::PictureHeader::Check(name, bytes, error);
    if (!header) return;
    // What passes must be a size the decoder and the rasteriser can be asked for.
    const int most = engine::PictureHeader::kMaxSide;
    if (header->size.x < 1 || header->size.y < 1 || header->size.x > most || header->size.y > most)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check("Sprites/Fuzz.png", bytes);
    Check("Sprites/Fuzz.svg", bytes);
    return 0;
}
