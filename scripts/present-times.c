// SPDX-License-Identifier: GPL-3.0-or-later
/* Loaded into the game with LD_PRELOAD by scripts/measure-pacing.sh: notes the time
 * (CLOCK_MONOTONIC, seconds) of every SDL_RenderPresent, which is when a frame reaches the
 * window, and, for every sleep of the main thread (nanosleep, clock_nanosleep: the frame
 * pacer's), the time it was to end and the time it did. They are written to $PRESENT_TIMES as
 * the process exits ("present T", "sleep ASKED WOKE", one a line); nothing is written while the
 * game runs, so the measurement costs a clock reading or two a frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum { kMost = 1 << 20 };
static double presents[kMost];
static size_t presentCount;
static double asked[kMost], woke[kMost];
static size_t sleepCount;

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static double Seconds(const struct timespec* t) {
    return (double)t->tv_sec + (double)t->tv_nsec * 1e-9;
}

static int MainThread(void) {
    return syscall(SYS_gettid) == getpid();
}

static void NoteSleep(double until) {
    if (sleepCount < kMost) {
        asked[sleepCount] = until;
        woke[sleepCount++] = Now();
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*present)(void*);
    if (!present) *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (presentCount < kMost) presents[presentCount++] = Now();
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* t, struct timespec* left) {
    static int (*sleep)(clockid_t, int, const struct timespec*, struct timespec*);
    if (!sleep) *(void**)&sleep = dlsym(RTLD_NEXT, "clock_nanosleep");
    const int noted = clock == CLOCK_MONOTONIC && MainThread();
    const double until = (flags & TIMER_ABSTIME) ? Seconds(t) : Now() + Seconds(t);
    const int result = sleep(clock, flags, t, left);
    if (noted) NoteSleep(until);
    return result;
}

int nanosleep(const struct timespec* t, struct timespec* left) {
    static int (*sleep)(const struct timespec*, struct timespec*);
    if (!sleep) *(void**)&sleep = dlsym(RTLD_NEXT, "nanosleep");
    const int noted = MainThread();
    const double until = Now() + Seconds(t);
    const int result = sleep(t, left);
    if (noted) NoteSleep(until);
    return result;
}

__attribute__((destructor)) static void WriteTimes(void) {
    const char* path = getenv("PRESENT_TIMES");
    if (!path) return;
    FILE* out = fopen(path, "w");
    if (!out) return;
    for (size_t i = 0; i < presentCount; ++i)
        fprintf(out, "present %.9f\n", presents[i]);
    for (size_t i = 0; i < sleepCount; ++i)
        fprintf(out, "sleep %.9f %.9f\n", asked[i], woke[i]);
    fclose(out);
}
