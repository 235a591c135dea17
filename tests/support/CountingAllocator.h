// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces the global allocator to count allocations. Include it in exactly one file of a
// program of its own: the replacement must not leak into the other tests.
#include <cstdlib>
#include <new>

namespace testing_support {
inline long g_allocations = 0;
inline bool g_counting = false;
} // namespace testing_support

void* operator new(std::size_t size) {
    if (testing_support::g_counting) ++testing_support::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
