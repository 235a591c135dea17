// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HeapRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool HeapRelease::KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting the size turns its rising off, and the trim threshold's with it, which stays at its
    // default of 128 KiB: free memory at the top of a heap goes back too.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes)) == 1;
#else
    return false;
#endif
}

} // namespace engine
