// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayLossWatch.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <dlfcn.h>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using IoErrorHandler = int (*)(Display*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using IoErrorExitHandler = void (*)(Display*, void*);
using SetIoErrorExitHandler = void (*)(Display*, IoErrorExitHandler, void*);

// Xlib's own prints "X connection to :0 broken" and exits before the exit handler is reached; the
// frame loop says what happened instead.
extern "C" int QuietIoError(Display*) {
    return 0;
}

// Returning from here is what libX11 1.7 made possible: the display is marked broken and Xlib
// goes back to its caller instead of exiting.
extern "C" void NoteConnectionLost(Display*, void* lost) {
    if (lost) static_cast<std::atomic<bool>*>(lost)->store(true, std::memory_order_relaxed);
}

} // namespace

DisplayLossWatch::DisplayLossWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display)
        return;
    // The copy SDL already uses: a second libX11 would know nothing of SDL's display.
    _library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!_library) return;
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(_library, "XSetIOErrorHandler"));
    auto setExitHandler = reinterpret_cast<SetIoErrorExitHandler>(dlsym(_library, "XSetIOErrorExitHandler"));
    if (!setHandler || !setExitHandler) {
        Log::Info("This libX11 (older than 1.7) ends the game at once if the display is lost");
        dlclose(_library);
        _library = nullptr;
        return;
    }
    _display = info.info.x11.display;
    setExitHandler(info.info.x11.display, &NoteConnectionLost, &_lost);
    _previousIoErrorHandler = reinterpret_cast<AnyFunction>(setHandler(&QuietIoError));
    _setIoErrorHandler = reinterpret_cast<AnyFunction>(setHandler);
    _setIoErrorExitHandler = reinterpret_cast<AnyFunction>(setExitHandler);
}

DisplayLossWatch::~DisplayLossWatch() {
    if (!_setIoErrorHandler) return;
    if (lost()) {
        // The broken display is still open (see the class): whatever calls on it later finds the
        // handlers quiet still, and no longer this watch.
        reinterpret_cast<SetIoErrorExitHandler>(_setIoErrorExitHandler)(static_cast<Display*>(_display),
                                                                        &NoteConnectionLost, nullptr);
    } else {
        reinterpret_cast<SetIoErrorHandler>(_setIoErrorHandler)(
            reinterpret_cast<IoErrorHandler>(_previousIoErrorHandler));
    }
    dlclose(_library);
}

#else

// A build of SDL without X11 has no Xlib to end the process.
DisplayLossWatch::DisplayLossWatch(SDL_Window*) {}
DisplayLossWatch::~DisplayLossWatch() = default;

#endif

} // namespace engine
