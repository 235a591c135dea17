// SPDX-License-Identifier: GPL-3.0-or-later
// A library put in front of a program with LD_PRELOAD that counts, for the whole process
// (every thread, every library), the frames it presents and the heap allocations it makes
// between them: malloc, calloc, realloc, aligned allocations, and so operator new, which
// libstdc++ takes from malloc.
//
// A frame is a call of SDL_RenderPresent or SDL_GL_SwapWindow. The counts are kept in the file
// named by LL_PROBE_FILE (made and mapped into memory, so a reader sees them while the program
// runs, without a system call a frame):
//   presents, allocations in all, frames counted, frames with an allocation, allocations in them,
//   allocations inside the present calls of the frames counted, allocations inside
//   TTF_RenderUTF8_Blended_Wrapped in them
// (seven little-endian 64-bit numbers). Allocations made inside a present call (the window
// system's) and inside SDL_ttf's rendering of a text are counted apart and do not make a frame
// one with an allocation. Frames are counted from LL_PROBE_FROM (a present number,
// 0 unless given) for LL_PROBE_FRAMES frames (all unless given). With LL_PROBE_STACKS=N the
// call stacks of the first N allocations counted outside those calls (with LL_PROBE_STACKS_ALL
// set, of any) are written to standard error, each opened by a line "allocation in frame F:",
// for naming what allocated.
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

extern "C" {

void* __libc_malloc(size_t);           // NOLINT(bugprone-reserved-identifier): glibc's own
void* __libc_calloc(size_t, size_t);   // NOLINT(bugprone-reserved-identifier): glibc's own
void* __libc_realloc(void*, size_t);   // NOLINT(bugprone-reserved-identifier): glibc's own
void* __libc_memalign(size_t, size_t); // NOLINT(bugprone-reserved-identifier): glibc's own

enum {
    kPresents,
    kAllocations,
    kFramesCounted,
    kFramesWithAllocations,
    kAllocationsCounted,
    kAllocationsPresenting,
    kAllocationsRenderingText,
    kCounts
};

// Allocations made before the file is mapped (the loader's, other constructors') are counted here.
static uint64_t g_early[kCounts];
static uint64_t* g_counts = g_early;
static uint64_t g_from;
static uint64_t g_frames = UINT64_MAX;
static long g_stacks;
static int g_stacksAll;
/* Allocations since the last present, and whether this frame is one that is counted. */
static uint64_t g_sinceFrame;
static int g_inFrame;
static __thread int t_inside;
// Inside the present call: the window system's share (X11 replies), counted apart; so is what
// SDL_ttf and HarfBuzz take to render a text that changed.
static __thread int t_presenting;
static __thread int t_renderingText;

static uint64_t Env(const char* name, uint64_t otherwise) {
    const char* v = getenv(name);
    return v && *v ? strtoull(v, nullptr, 10) : otherwise;
}

__attribute__((constructor)) static void Start(void) {
    const char* file = getenv("LL_PROBE_FILE");
    if (file && *file) {
        int fd = open(file, O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0 && ftruncate(fd, sizeof(uint64_t) * kCounts) == 0) {
            void* mapped =
                mmap(nullptr, sizeof(uint64_t) * kCounts, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (mapped != MAP_FAILED) g_counts = static_cast<uint64_t*>(mapped);
        }
        if (fd >= 0) close(fd);
    }
    g_from = Env("LL_PROBE_FROM", 0);
    g_frames = Env("LL_PROBE_FRAMES", UINT64_MAX);
    g_stacks = static_cast<long>(Env("LL_PROBE_STACKS", 0));
    g_stacksAll = getenv("LL_PROBE_STACKS_ALL") != nullptr;
    g_inFrame = g_from == 0 && g_frames > 0;
    if (g_stacks > 0) {
        // Where the program and its libraries lie, for reading the addresses of the stacks.
        const int maps = open("/proc/self/maps", O_RDONLY);
        char chunk[4096];
        ssize_t got = 0;
        while (maps >= 0 && (got = read(maps, chunk, sizeof chunk)) > 0) {
            if (write(2, chunk, static_cast<size_t>(got)) < 0) break;
        }
        if (maps >= 0) close(maps);
    }
}

static void Noted(void) {
    __atomic_fetch_add(&g_counts[kAllocations], 1, __ATOMIC_RELAXED);
    if (!__atomic_load_n(&g_inFrame, __ATOMIC_RELAXED)) return;
    if (t_presenting) {
        __atomic_fetch_add(&g_counts[kAllocationsPresenting], 1, __ATOMIC_RELAXED);
        if (!g_stacksAll) return;
    } else if (t_renderingText) {
        __atomic_fetch_add(&g_counts[kAllocationsRenderingText], 1, __ATOMIC_RELAXED);
        if (!g_stacksAll) return;
    } else {
        __atomic_fetch_add(&g_sinceFrame, 1, __ATOMIC_RELAXED);
    }
    if (t_inside || __atomic_sub_fetch(&g_stacks, 1, __ATOMIC_RELAXED) < 0) return;
    /* backtrace() may allocate the first time it runs (it loads the unwinder): not counted. */
    t_inside = 1;
    void* frames[48];
    const int n = backtrace(frames, 48);
    char line[64];
    int length =
        snprintf(line, sizeof line, "allocation in frame %llu:\n",
                 static_cast<unsigned long long>(__atomic_load_n(&g_counts[kPresents], __ATOMIC_RELAXED)));
    if (length > 0 && write(2, line, static_cast<size_t>(length)) < 0) length = 0;
    backtrace_symbols_fd(frames, n, 2);
    t_inside = 0;
}

void* malloc(size_t bytes) {
    if (!t_inside) Noted();
    return __libc_malloc(bytes);
}

void* calloc(size_t count, size_t size) {
    if (!t_inside) Noted();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t bytes) {
    if (!t_inside) Noted();
    return __libc_realloc(p, bytes);
}

void* memalign(size_t alignment, size_t bytes) {
    if (!t_inside) Noted();
    return __libc_memalign(alignment, bytes);
}

void* aligned_alloc(size_t alignment, size_t bytes) {
    return memalign(alignment, bytes);
}

int posix_memalign(void** out, size_t alignment, size_t bytes) {
    void* p = memalign(alignment, bytes);
    if (!p) return 12; /* ENOMEM */
    *out = p;
    return 0;
}

static void Presented(void) {
    const uint64_t done = __atomic_add_fetch(&g_counts[kPresents], 1, __ATOMIC_RELAXED);
    if (__atomic_load_n(&g_inFrame, __ATOMIC_RELAXED)) {
        const uint64_t made = __atomic_exchange_n(&g_sinceFrame, 0, __ATOMIC_RELAXED);
        __atomic_fetch_add(&g_counts[kFramesCounted], 1, __ATOMIC_RELAXED);
        if (made > 0) {
            __atomic_fetch_add(&g_counts[kFramesWithAllocations], 1, __ATOMIC_RELAXED);
            __atomic_fetch_add(&g_counts[kAllocationsCounted], made, __ATOMIC_RELAXED);
        }
    }
    /* The frame that follows present number `done` is counted from LL_PROBE_FROM on. */
    const int counted = done >= g_from && done - g_from < g_frames ? 1 : 0;
    if (counted && !g_inFrame) __atomic_store_n(&g_sinceFrame, 0, __ATOMIC_RELAXED);
    __atomic_store_n(&g_inFrame, counted, __ATOMIC_RELAXED);
}

typedef void (*PresentFunction)(void*);

void SDL_RenderPresent(void* renderer) {
    static PresentFunction next;
    if (!next) next = reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    t_presenting = 1;
    next(renderer);
    t_presenting = 0;
    Presented();
}

void SDL_GL_SwapWindow(void* window) {
    static PresentFunction next;
    if (!next) next = reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    t_presenting = 1;
    next(window);
    t_presenting = 0;
    Presented();
}

struct SDL_Color4 {
    uint8_t r, g, b, a;
};
typedef void* (*RenderTextFunction)(void*, const char*, SDL_Color4, uint32_t);

void* TTF_RenderUTF8_Blended_Wrapped(void* font, const char* text, SDL_Color4 colour, uint32_t wrap) {
    static RenderTextFunction next;
    if (!next)
        next = reinterpret_cast<RenderTextFunction>(dlsym(RTLD_NEXT, "TTF_RenderUTF8_Blended_Wrapped"));
    t_renderingText = 1;
    void* rendered = next(font, text, colour, wrap);
    t_renderingText = 0;
    return rendered;
}

} // extern "C"
