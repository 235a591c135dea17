// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace engine {

// How the C library's allocator gives memory back to the system. Left alone, glibc's keeps what
// the game frees: once a block of some megabytes (a picture being made, a sound being
// synthesised) is freed, it raises the size from which a block gets a mapping of its own to
// that block's, so every later block up to that size comes from heaps it seldom gives back, and
// the freed holes in them stay resident. A game that makes hundreds of pictures and sounds at
// its start and at each load would hold that peak for the rest of the run (some 25 MB in a
// window at 1280 x 720).
class HeapRelease {
public:
    // Blocks of this size and more get a mapping of their own, returned to the system when freed.
    static constexpr size_t kOwnMappingBytes = 128 * 1024;
    // Fixes that size, so it never rises. Called before any thread starts; false where the C
    // library has no such setting (or a sanitizer's allocator stands in for it).
    static bool KeepLargeBlocksApart();
};

} // namespace engine
