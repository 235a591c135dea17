// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace engine {

// A fixed-size queue for exactly one writer thread and one reader thread,
// without locks: the writer never waits on the reader (the main thread is
// never held up by the mixer, nor the mixer by the main thread).
template <class T, size_t Capacity> class SpscQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity is a power of two");
    static_assert(std::is_trivially_copyable_v<T>, "items are copied by value across threads");

public:
    // False when full; the item is not queued.
    bool Push(const T& item) {
        const size_t head = _head.load(std::memory_order_relaxed);
        const size_t tail = _tail.load(std::memory_order_acquire);
        if (head - tail >= Capacity) return false;
        _items[head & (Capacity - 1)] = item;
        _head.store(head + 1, std::memory_order_release);
        return true;
    }

    bool Pop(T& item) {
        const size_t tail = _tail.load(std::memory_order_relaxed);
        const size_t head = _head.load(std::memory_order_acquire);
        if (tail == head) return false;
        item = _items[tail & (Capacity - 1)];
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool Empty() const {
        return _tail.load(std::memory_order_acquire) == _head.load(std::memory_order_acquire);
    }

private:
    std::array<T, Capacity> _items{};
    alignas(64) std::atomic<size_t> _head{0};
    alignas(64) std::atomic<size_t> _tail{0};
};

} // namespace engine
