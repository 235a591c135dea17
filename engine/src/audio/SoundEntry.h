// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Pcm.h"
#include "SoundRecipe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named recipe of a bank and, once rendered, its variants. Synthesised in the
// background, the variants are stand-ins of their lengths until a worker fills them.
struct SoundEntry {
    std::string name;
    SoundRecipe recipe;
    // From the bank and sound names, so a sound renders the same whatever is loaded with it.
    uint64_t seed = 0;
    std::vector<std::shared_ptr<Pcm>> variants;
    bool rendered = false;
    bool withSamples = false;
    int lastVariant = -1;
};

} // namespace engine
