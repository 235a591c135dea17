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

namespace testing_support {

class SdlAllocations {
public:
    explicit SdlAllocations(size_t refuseAbove = size_t{256} << 20) {
        SDL_GetMemoryFunctions(&State().malloc, &State().calloc, &State().realloc, &State().free);
        State().refuseAbove = refuseAbove;
        State().largest = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, State().free);
    }
    ~SdlAllocations() {
        SDL_SetMemoryFunctions(State().malloc, State().calloc, State().realloc, State().free);
    }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    // The largest single request since the watch began or was last reset, refused ones included.
    size_t largest() const { return State().largest.load(); }
    void Reset() { State().largest = 0; }

private:
    struct Shared {
        SDL_malloc_func malloc = nullptr;
        SDL_calloc_func calloc = nullptr;
        SDL_realloc_func realloc = nullptr;
        SDL_free_func free = nullptr;
        size_t refuseAbove = 0;
        std::atomic<size_t> largest{0};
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
    static void* SDLCALL Malloc(size_t bytes) { return Note(bytes) ? State().malloc(bytes) : nullptr; }
    static void* SDLCALL Calloc(size_t count, size_t size) {
        // A product that wraps round is refused as SDL's own calloc would refuse it.
        if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
        return Note(count * size) ? State().calloc(count, size) : nullptr;
    }
    static void* SDLCALL Realloc(void* p, size_t bytes) {
        return Note(bytes) ? State().realloc(p, bytes) : nullptr;
    }
};

} // namespace testing_support
