// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>

struct SDL_Window;

namespace engine {

// Notices that the window's X server has gone (killed, crashed, its session closed) instead of
// letting Xlib end the process. Xlib's default handler of a broken connection prints a line and
// calls exit() from inside whatever call found it, so nothing after it runs and nothing is saved;
// SDL's X11 back-end leaves that handler in place. The watch replaces both of Xlib's handlers of
// the failure, the process-wide one (quiet now) and the display's exit handler (which only notes
// the loss and returns, libX11 1.7 and later), so Xlib marks the display broken, every later call
// on it returns at once, and the frame loop ends as when the window is closed.
//
// A display that broke cannot be closed: SDL's teardown of a window waits for the server to unmap
// it, which a server that has gone never does, so the window and the display are left to the end
// of the process. Other video back-ends (Wayland, offscreen) and an older libX11 are left as they
// are. The watch must outlive a display that did not break: keep it until after SDL_Quit.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(SDL_Window* window);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // Whether a loss of the display is caught here (an X11 window on a libX11 that can say so).
    bool watching() const { return _setIoErrorHandler != nullptr; }
    // The connection to the display has broken.
    bool lost() const { return _lost.load(std::memory_order_relaxed); }

private:
    using AnyFunction = void (*)();

    // libX11 as SDL loaded it, held while its handlers are ours.
    void* _library = nullptr;
    void* _display = nullptr;
    AnyFunction _setIoErrorHandler = nullptr;
    AnyFunction _setIoErrorExitHandler = nullptr;
    AnyFunction _previousIoErrorHandler = nullptr;
    // Set by Xlib's call of the exit handler, on the thread whose call found the loss.
    std::atomic<bool> _lost{false};
};

} // namespace engine
