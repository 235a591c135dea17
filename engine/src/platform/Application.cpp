#include "engine/platform/Application.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetCheck.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/DisplayLossWatch.h"
#include "platform/FramePacer.h"
#include "platform/LoadedLibraries.h"
#include "platform/SdlInputSource.h"
#include "platform/StopSignal.h"
#include "platform/WindowLoop.h"
#include "render/RendererChoice.h"
#include "render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

Application::Application(AppOptions options, GameDescription game)
    : _options(std::move(options)), _game(std::move(game)) {}

Application::~Application() {
    Log::CloseFile();
}

namespace {

// Between frames: a stop signal ends the loop as a closed window does.
bool StopSignalled() {
    const int signal = StopSignal::Received();
    if (signal == 0) return false;
    Log::InfoF(StopSignal::Name(signal), " received: stopping after the frame");
    return true;
}

// Between frames too: a display that went away ends the loop as a closed window does; every
// call on it since it broke has returned at once.
bool DisplayLost(const DisplayLossWatch& watch) {
    if (!watch.lost()) return false;
    Log::Warning("The display was lost (its X server went away): stopping after the frame");
    return true;
}

} // namespace

int Application::Run() {
    const StopSignal stopSignal;
    // A log file that cannot be opened is told on standard error, and the run goes on without it.
    if (!_options.logPath.empty()) Log::OpenFile(_options.logPath);
    int code = Play();
    // The log asked for is cut or missing: the run may have played to its end, but it did not do
    // all it was asked to.
    if (!Log::CloseFile() && code == 0) code = 1;
    return code;
}

std::string Application::RecordingHeader(uint64_t seed) const {
    const std::string seedText = std::to_string(seed);
    std::string header = "# Input recorded by " + _game.name + " (--record-input), seed " + seedText;
    if (_options.fixedDt > 0) {
        char dt[32];
        std::snprintf(dt, sizeof dt, "%.10g", _options.fixedDt);
        header += ", " + std::string(dt) + " s a frame. The same run again:\n# --input FILE --seed " + seedText +
                  " --fixed-dt " + dt + "\n";
    } else {
        // Frames of real time differ in length: a replay at a fixed frame time plays close to the run, not exactly it.
        header += ", frames of real time. Played again with --input FILE --seed " + seedText +
                  " --fixed-dt 0.0166666667\n# it comes close to the run; recorded with --fixed-dt, it is the run\n";
    }
    return header;
}

int Application::Play() {
    EngineOptions engineOptions;
    engineOptions.seed =
        _options.seedGiven
            ? _options.seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine engine(engineOptions);
    if (!_options.assetDir.empty()) engine.resources().SetAssetRoot(_options.assetDir);
    const std::string soundBanks = engine.resources().assetRoot() + "/Sounds";
    // Before any loading: a broken install is named once, not in a warning for every picture.
    const std::vector<std::string> missing =
        AssetCheck::Problems(engine.resources().assetRoot(), _game.requiredAssets);
    if (!missing.empty()) {
        std::string list;
        for (const std::string& problem : missing)
            list += (list.empty() ? "" : ", ") + problem;
        Log::WarningF("The game's data folder ", engine.resources().assetRoot(),
                      " is missing or damaged: ", list,
                      "; reinstall the game, or name its data folder with --assets DIR");
        return 1;
    }
    if (!_options.renderSoundEvent.empty())
        return AudioSystem::RenderSoundCommand(soundBanks, _options.renderSoundEvent,
                                               _options.renderSoundOut);
    if (!_options.headless) {
        const std::string error =
            RendererChoice::CheckName(_options.renderer, SdlRenderBackend::DriverNames());
        if (!error.empty()) {
            Log::Warning(error);
            return 2;
        }
    }
    // Frame step 5 runs the animators, then the cameras and the drawing, in this order.
    // Headless runs draw through the null back-end; a window brings its own.
    engine.AddSystem<AnimationSystem>();
    engine.AddSystem<RenderSystem>();
    // Input first takes the frame's events in step 1; the interface routes them and draws through the
    // renderer.
    InputSystem& input = engine.AddSystem<InputSystem>();
    input.SetDesktopInput(_options.desktopInput);
    if (!_options.inputScript.empty()) {
        if (auto script = InputScript::Load(_options.inputScript)) {
            Log::InfoF("Input script ", _options.inputScript, ": ", script->entries().size(), " events");
            input.SetScript(std::move(*script));
        }
    }
    if (!_options.recordInputPath.empty()) input.RecordTo(_options.recordInputPath, RecordingHeader(engineOptions.seed));
    engine.AddSystem<ui::UiSystem>(engine);
    Log::InfoF(_game.name, " starting, seed ", engineOptions.seed, _options.headless ? ", headless" : "");

    std::string prefsPath =
        _options.prefsPath.empty()
            ? PreferenceStore::DefaultPath(_game.organisation, _game.name, "preferences.json")
            : _options.prefsPath;
    auto store = std::make_shared<PreferenceStore>(prefsPath);
    engine.SetService(store);
    Log::InfoF("Preferences: ", prefsPath);
    Log::InfoF("Assets: ", engine.resources().assetRoot());
    // A folder that cannot be written, or a full disk, is found now, while the game can still say so.
    store->CheckSaving();

    // Sound: the device when there is a window, else the null output, which keeps instances on the frame
    // clock.
    AudioSystemOptions audioOptions = AudioSystemOptions::ForPlay(_options.headless, engineOptions.seed);
    audioOptions.trace = _options.traceAudio;
    audioOptions.recordPath = _options.recordAudioPath;
    AudioSystem& audio = engine.AddSystem<AudioSystem>(audioOptions);
    if (!audio.recordError().empty()) {
        Log::WarningF("--record-audio: cannot write ", audio.recordError());
        return 2;
    }
    audio.LoadBanks(soundBanks);

    if (_game.registerScenes) _game.registerScenes(engine);
    if (engine.sceneCount() == 0) {
        Log::Warning("The game registered no scene");
        return 1;
    }
    engine.LoadSceneNow(0);
    Log::InfoF("Scene 0 loaded with ", engine.scene().objectCount(), " objects");

    int code = _options.headless ? RunHeadless(engine) : RunWindowed(engine);
    // Before the scene goes: its teardown is no one's input.
    if (!_options.recordInputPath.empty() && !input.FinishRecording() && code == 0) code = 1;
    engine.Shutdown();
    // No frame is left to mix: the recording is complete, or it is not.
    if (!audio.FinishRecording() && code == 0) code = 1;
    Log::InfoF(_game.name, " stopped after ", engine.time().frameCount(), " frames");
    return code;
}

int Application::RunHeadless(Engine& engine) {
    // A fixed frame time runs as fast as it can (tests, recordings); real time is held to the
    // frame rate like a window, rather than spinning a whole core.
    std::optional<FramePacer> pacer;
    if (_options.fixedDt <= 0) pacer.emplace(engine.time().targetFrameRate());
    Log::InfoF("Headless frames ",
               pacer ? "in real time, paced to the frame rate" : "of fixed time, unpaced");
    while (!engine.quitRequested() && !StopSignalled()) {
        if (_options.frames >= 0 && engine.time().frameCount() >= static_cast<uint64_t>(_options.frames))
            break;
        if (!pacer) {
            engine.Step(_options.fixedDt);
            continue;
        }
        const double elapsed = pacer->BeginFrame();
        engine.Step(elapsed > 0 ? elapsed : pacer->period());
        pacer->EndFrame();
    }
    if (!_options.screenshotPath.empty()) {
        RenderSystem* render = engine.GetSystem<RenderSystem>();
        if (!render ||
            !render->SaveScreenshot(_options.screenshotPath, static_cast<int>(Letterbox::kDesignWidth),
                                    static_cast<int>(Letterbox::kDesignHeight)))
            return 1;
    }
    return 0;
}

namespace {

bool OffscreenAskedFor() {
    // The hint falls back to the variable of the same name, which may list several drivers.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return false;
    std::string list(asked);
    for (char& c : list)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return list.find("offscreen") != std::string::npos;
}

void ToggleFullscreen(SDL_Window* window) {
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window,
                                fullscreen ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0)
        Log::WarningF("Fullscreen could not be switched: ", SDL_GetError());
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

} // namespace

int Application::RunWindowed(Engine& engine) {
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
    // Window pixels are screen pixels: no high-DPI back buffer, so pointer and drawing coordinates agree.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(_game.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, flags);
    if (!window) {
        Log::WarningF("The window could not be created: ", SDL_GetError());
        QuitSdl();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    // Destroyed at the return, after SDL_Quit has closed the display it watches.
    const DisplayLossWatch displayWatch(window);
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::ForWindow(window, true, _options.renderer);
    if (!backend) {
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
    SdlInputSource input(*engine.GetSystem<InputSystem>(), [render] { return render->letterbox(); });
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
                    ToggleFullscreen(window);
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
    int code = 0;
    if (!_options.screenshotPath.empty()) {
        const glm::ivec2 size = render->screenSize();
        if (!render->SaveScreenshot(_options.screenshotPath, size.x, size.y)) code = 1;
    }
    // The renderer goes before its window.
    render->SetBackend(nullptr);
    // Taking a window down waits for its server to unmap it, and a server that has gone never will;
    // the window and the display go with the process.
    if (displayWatch.lost()) return code;
    SDL_DestroyWindow(window);
    QuitSdl();
    return code;
}

} // namespace engine
