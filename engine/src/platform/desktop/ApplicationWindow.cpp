// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Application.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderSystem.h"
#include "platform/DisplayLossWatch.h"
#include "platform/FramePacer.h"
#include "platform/LoadedLibraries.h"
#include "platform/SdlInputSource.h"
#include "platform/SdlRumble.h"
#include "platform/SdlWindowControl.h"
#include "platform/WindowLoop.h"
#include "render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

// The desktop's window: a frame loop of its own, paced, in a window of the display's.
namespace engine {

namespace {

// Between frames too: a display that went away ends the loop as a closed window does; every
// call on it since it broke has returned at once.
bool DisplayLost(const DisplayLossWatch& watch) {
    if (!watch.lost()) return false;
    Log::Warning("The display was lost (its X server went away): stopping after the frame");
    return true;
}

bool OffscreenAskedFor() {
    // The hint falls back to the variable of the same name, which may list several drivers.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return false;
    std::string list(asked);
    for (char& c : list)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return list.find("offscreen") != std::string::npos;
}

// While suspended: SDL waits on the display's connection, except while a pad is plugged in, when
// its wait polls every millisecond (some 2 % of a core); the loop then sleeps in steps of its own.
void WaitForEvents(int milliseconds) {
    constexpr int kPolledStepMs = 20;
    if (SDL_NumJoysticks() > 0)
        SDL_Delay(static_cast<Uint32>(std::min(milliseconds, kPolledStepMs)));
    else
        SDL_WaitEventTimeout(nullptr, milliseconds);
}

// Closing the display unloads the GL driver, whose allocations a leak check at exit
// would then report from an unknown module; a leak-checked run keeps it loaded.
void QuitSdl() {
    if (LoadedLibraries::LeakChecked()) LoadedLibraries::KeepUntilExit();
    SDL_Quit();
}

// The pads rumble while the input source that holds them lives; the null haptics take over again
// before it goes.
class PadsRumble {
public:
    PadsRumble(Engine& engine, SdlInputSource& pads)
        : _engine(engine), _before(engine.GetServiceShared<Haptics>()) {
        _engine.SetService<Haptics>(std::make_shared<SdlRumble>(pads));
    }
    ~PadsRumble() { _engine.SetService<Haptics>(_before); }
    PadsRumble(const PadsRumble&) = delete;
    PadsRumble& operator=(const PadsRumble&) = delete;

private:
    Engine& _engine;
    std::shared_ptr<Haptics> _before;
};

} // namespace

int Application::RunWindowed(std::unique_ptr<Engine> owned) {
    Engine& engine = *owned;
    if (!_window) return Finish(engine, 1, _game.name);
    return Finish(engine, RunDesktopWindow(engine, *_window), _game.name);
}

int Application::RunDesktopWindow(Engine& engine, SdlWindowControl& control) {
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    if (!render) return 1;
    // Stop signals are the application's (StopSignal), not turned into a quit event by SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::WarningF("No display (", SDL_GetError(), "); run with --headless to play without one");
        return 1;
    }
    // With no display SDL falls back to drawing offscreen, where nobody sees the game.
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    if (videoDriver && std::string_view(videoDriver) == "offscreen" && !OffscreenAskedFor()) {
        Log::Warning(
            "No display (SDL found none and would draw offscreen); run with --headless to play without "
            "one, or set SDL_VIDEODRIVER=offscreen to draw offscreen anyway");
        QuitSdl();
        return 1;
    }
    // The game's saved window settings were asked for as its first scene loaded; --fullscreen
    // starts this run fullscreen whatever they say.
    if (_options.fullscreen) control.SetFullscreen(true);
    // Drawn at the drawable's pixels where it has more than the window has points; pointers are
    // mapped from the points.
    SDL_Window* window = control.Open(_game.name.c_str());
    if (!window) {
        Log::WarningF("The window could not be created: ", SDL_GetError());
        QuitSdl();
        return 1;
    }
    // Destroyed at the return, after SDL_Quit has closed the display it watches.
    const DisplayLossWatch displayWatch(window);
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::ForWindow(window, true, _options.renderer);
    if (!backend) {
        control.Forget();
        SDL_DestroyWindow(window);
        QuitSdl();
        return 1;
    }
    // Pictures come from the per-user cache when an earlier run made them; set before the back-end asks.
    const RasterCache::Settings cache = RasterCache::DefaultSettings(_game.name);
    if (!cache.warning.empty()) Log::Warning(cache.warning);
    render->rasterizer().SetCacheFolder(cache.folder, cache.limitBytes);
    const bool presentWaits = backend->vsync();
    render->SetBackend(std::move(backend));

    const FramePacer::Clock clock = FramePacer::SystemClock();
    FramePacer pacer(engine.time().targetFrameRate(), clock);
    // Where present waits for the display, the display's refresh sets the rate.
    pacer.SetPresentWaits(presentWaits);
    WindowLoop loop(pacer,
                    {clock.now, [&engine](double frameTime) { engine.Step(frameTime); },
                     [render] { render->DrawFrame(); }, WaitForEvents},
                    _options.fixedDt);
    // SDL reports the mouse in the window's points; the drawing's letterbox is in its pixels.
    SdlInputSource input(*engine.GetSystem<InputSystem>(),
                         [render, &control] { return control.PointerLetterbox(render->designSize()); });
    const PadsRumble rumble(engine, input);
    // Suspended from losing the focus until the player clicks or presses a key in the window again.
    bool focused = true;
    // The press that resumed the game, whose release is kept from the game too.
    SDL_Event resumePress{};
    AudioSystem* audio = engine.GetSystem<AudioSystem>();
    auto suspend = [&](const char* why) {
        if (loop.suspended()) return;
        loop.Suspend();
        render->SetSuspended(true);
        if (audio) audio->Suspend(true);
        Log::InfoF("Game suspended: ", why);
    };
    while (!engine.quitRequested() && !StopSignalled() && !DisplayLost(displayWatch)) {
        if (_options.frames >= 0 && engine.time().frameCount() >= static_cast<uint64_t>(_options.frames))
            break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    suspend("the window lost its focus");
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    loop.SetShown(false);
                    suspend("the window was minimised");
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // Not a suspension by itself: SDL hides the window for a moment when it takes
                    // another renderer (and sends MINIMIZED too when the window system unmaps it).
                    loop.SetShown(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    loop.SetShown(true);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    loop.NeedsRedraw();
                    break;
                default:
                    break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    control.SwitchByKey();
                    break;
                }
                [[fallthrough]];
            case SDL_MOUSEBUTTONDOWN:
            case SDL_FINGERDOWN:
                // The press that resumes the game is not also a press in the game,
                // and neither is its release.
                if (loop.suspended() && focused) {
                    loop.Resume();
                    render->SetSuspended(false);
                    if (audio) audio->Suspend(false);
                    Log::Info("Game resumed");
                    resumePress = e;
                    continue;
                }
                break;
            case SDL_KEYUP:
                if (resumePress.type == SDL_KEYDOWN &&
                    resumePress.key.keysym.scancode == e.key.keysym.scancode) {
                    resumePress.type = 0;
                    continue;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (resumePress.type == SDL_MOUSEBUTTONDOWN && resumePress.button.button == e.button.button) {
                    resumePress.type = 0;
                    continue;
                }
                break;
            case SDL_FINGERUP:
                if (resumePress.type == SDL_FINGERDOWN &&
                    resumePress.tfinger.fingerId == e.tfinger.fingerId &&
                    resumePress.tfinger.touchId == e.tfinger.touchId) {
                    resumePress.type = 0;
                    continue;
                }
                break;
            default:
                break;
            }
            input.Handle(e);
        }
        loop.Turn();
    }
    // What the game's own stores hold as the run ends, beside what the system counts of the
    // process (scripts/measure-memory.sh reads it).
    auto megabytes = [](size_t bytes) {
        const size_t tenths = (bytes * 10 + (size_t{1} << 19)) >> 20;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    };
    Log::InfoF("Memory held at the end: sound samples ", megabytes(audio ? audio->sampleBytes() : 0),
               " MB, textures ", megabytes(render->backend().textureBytes()),
               " MB, pictures waiting to be drawn ", megabytes(render->rasterizer().heldBytes()), " MB");
    int code = 0;
    if (!_options.screenshotPath.empty()) {
        const glm::ivec2 size = render->screenSize();
        if (!render->SaveScreenshot(_options.screenshotPath, size.x, size.y)) code = 1;
    }
    // The renderer goes before its window.
    render->SetBackend(nullptr);
    control.Forget();
    // Taking a window down waits for its server to unmap it, and a server that has gone never will;
    // the window and the display go with the process.
    if (displayWatch.lost()) return code;
    SDL_DestroyWindow(window);
    QuitSdl();
    return code;
}

} // namespace engine
