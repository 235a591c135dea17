// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// A texture uploaded through the TextureStore. 0 is no texture: a screen quad
// without one is filled with its colour.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

} // namespace engine
