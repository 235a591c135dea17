// SPDX-License-Identifier: GPL-3.0-or-later
// What the game frees goes back to the system.
#include "platform/HeapRelease.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

using engine::HeapRelease;

namespace {

// The process's anonymous resident memory, in KiB.
long ResidentAnonymousKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// Every page written, so it is resident, and kept from being optimised away.
char* Written(size_t bytes) {
    char* block = new char[bytes];
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

TEST(HeapRelease, ABlockFreedAfterALargerOneGoesBackToTheSystem) {
    if (!HeapRelease::KeepLargeBlocksApart())
        GTEST_SKIP() << "this C library's allocator has no such setting";
    ASSERT_GE(ResidentAnonymousKiB(), 0);
    // Left alone, glibc would give every block up to this one's size a place in its heaps from
    // now on (a picture of 16 MB made and freed, at a start).
    delete[] Written(size_t{16} << 20);
    const long before = ResidentAnonymousKiB();
    char* block = Written(size_t{8} << 20);
    EXPECT_GE(ResidentAnonymousKiB() - before, 7 * 1024);
    delete[] block;
    // Gone from the process, not kept as a free hole in a heap.
    EXPECT_LE(ResidentAnonymousKiB() - before, 1024);
}
