// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches SDL's own heap while it lives. SDL's surfaces and buffers come from SDL_malloc,
// which the C++ allocator count never sees; this sees them by putting SDL's memory functions
// behind its own, which hand every request on to the functions SDL had (so memory taken
// before or after is freed as it always was). A request above `refuseAbove` is refused, as
// on a machine without the memory, so a test of a fault that asks for gigabytes fails on
// the figure instead of taking them. One at a time, on the thread that runs the test.
#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace testing_support {

class SdlAllocations {
public:
    explicit SdlAllocations(size_t refuseAbove = size_t{256} << 20) {
        SDL_GetMemoryFunctions(&State().malloc, &State().calloc, &State().realloc, &State().free);
        State().refuseAbove = refuseAbove;
        State().largest = 0;
        {
            std::lock_guard lock(State().mutex);
            State().held.clear();
            State().live = 0;
        }
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
    }
    ~SdlAllocations() {
        SDL_SetMemoryFunctions(State().malloc, State().calloc, State().realloc, State().free);
    }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    // The largest single request since the watch began or was last reset, refused ones included.
    size_t largest() const { return State().largest.load(); }
    void Reset() { State().largest = 0; }
    // Bytes asked for since the watch began and not freed yet.
    size_t liveBytes() const {
        std::lock_guard lock(State().mutex);
        return State().live;
    }

private:
    struct Shared {
        SDL_malloc_func malloc = nullptr;
        SDL_calloc_func calloc = nullptr;
        SDL_realloc_func realloc = nullptr;
        SDL_free_func free = nullptr;
        size_t refuseAbove = 0;
        std::atomic<size_t> largest{0};
        // The blocks taken while watching and their sizes; blocks of before are not counted.
        std::mutex mutex;
        std::unordered_map<void*, size_t> held;
        size_t live = 0;
    };
    // SDL takes plain functions, so what they need lives here.
    static Shared& State() {
        static Shared shared;
        return shared;
    }
    // False when the request is refused.
    static bool Note(size_t bytes) {
        size_t seen = State().largest.load();
        while (bytes > seen && !State().largest.compare_exchange_weak(seen, bytes)) {
        }
        return bytes <= State().refuseAbove;
    }
    static void* Held(void* block, size_t bytes) {
        if (block) {
            std::lock_guard lock(State().mutex);
            State().held[block] = bytes;
            State().live += bytes;
        }
        return block;
    }
    static void Released(void* block) {
        std::lock_guard lock(State().mutex);
        auto it = State().held.find(block);
        if (it == State().held.end()) return;
        State().live -= it->second;
        State().held.erase(it);
    }
    static void* SDLCALL Malloc(size_t bytes) {
        return Note(bytes) ? Held(State().malloc(bytes), bytes) : nullptr;
    }
    static void* SDLCALL Calloc(size_t count, size_t size) {
        // A product that wraps round is refused as SDL's own calloc would refuse it.
        if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
        return Note(count * size) ? Held(State().calloc(count, size), count * size) : nullptr;
    }
    static void* SDLCALL Realloc(void* p, size_t bytes) {
        if (!Note(bytes)) return nullptr;
        void* moved = State().realloc(p, bytes);
        if (moved && p) Released(p);
        return Held(moved, bytes);
    }
    static void SDLCALL Free(void* p) {
        if (p) Released(p);
        State().free(p);
    }
};

} // namespace testing_support
