// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiBitmap.h"

#include <cstddef>

namespace engine::ui {

// Sizes a pixel buffer at four elements per pixel; a negative side counts as zero, emptying it.
void UiBitmap::Resize(int width, int height) {
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
}

} // namespace engine::ui
