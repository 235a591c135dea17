#include "engine/platform/Application.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <SDL.h>

#include <chrono>
#include <memory>

namespace engine {

Application::Application(AppOptions options, GameDescription game)
    : _options(std::move(options)), _game(std::move(game)) {}

Application::~Application() { Log::CloseFile(); }

int Application::Run() {
    if (!_options.logPath.empty() && !Log::OpenFile(_options.logPath)) {
        Log::WarningF("Cannot write the log file ", _options.logPath, "; logging to standard output only");
    }
    EngineOptions engineOptions;
    engineOptions.seed = _options.seedGiven
                             ? _options.seed
                             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine engine(engineOptions);
    if (!_options.assetDir.empty()) engine.resources().SetAssetRoot(_options.assetDir);
    const std::string soundBanks = engine.resources().assetRoot() + "/Sounds";
    if (!_options.renderSoundEvent.empty())
        return AudioSystem::RenderSoundCommand(soundBanks, _options.renderSoundEvent, _options.renderSoundOut);
    Log::InfoF(_game.name, " starting, seed ", engineOptions.seed, _options.headless ? ", headless" : "");

    std::string prefsPath = _options.prefsPath.empty()
                                ? PreferenceStore::DefaultPath(_game.organisation, _game.name, "preferences.json")
                                : _options.prefsPath;
    auto store = std::make_shared<PreferenceStore>(prefsPath);
    engine.SetService(store);
    Log::InfoF("Preferences: ", prefsPath);

    // Sound: the device when there is a window, else the null output, which keeps instances on the frame clock.
    AudioSystemOptions audioOptions;
    audioOptions.output = _options.headless ? AudioOutputKind::Null : AudioOutputKind::Device;
    audioOptions.rendering = _options.headless ? SampleRendering::Never : SampleRendering::AtLoad;
    audioOptions.seed = engineOptions.seed;
    engine.AddSystem<AudioSystem>(audioOptions).LoadBanks(soundBanks);

    if (_game.registerScenes) _game.registerScenes(engine);
    if (engine.sceneCount() == 0) {
        Log::Warning("The game registered no scene");
        return 1;
    }
    engine.LoadSceneNow(0);
    Log::InfoF("Scene 0 loaded with ", engine.scene().objectCount(), " objects");

    int code = _options.headless ? RunHeadless(engine) : RunWindowed(engine);
    engine.Shutdown();
    Log::InfoF(_game.name, " stopped after ", engine.time().frameCount(), " frames");
    return code;
}

int Application::RunHeadless(Engine& engine) {
    const double dt = _options.fixedDt > 0 ? _options.fixedDt : engine.options().fixedDeltaTime;
    while (!engine.quitRequested()) {
        if (_options.frames >= 0 && engine.time().frameCount() >= static_cast<uint64_t>(_options.frames)) break;
        engine.Step(dt);
    }
    return 0;
}

int Application::RunWindowed(Engine& engine) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::WarningF("No display could be opened (", SDL_GetError(), "); run with --headless to play without one");
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(_game.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, flags);
    if (!window) {
        Log::WarningF("The window could not be created: ", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    const double target = 1.0 / (engine.time().targetFrameRate() > 0 ? engine.time().targetFrameRate() : 60);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool suspended = false;
    while (!engine.quitRequested()) {
        if (_options.frames >= 0 && engine.time().frameCount() >= static_cast<uint64_t>(_options.frames)) break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) engine.Quit();
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) suspended = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) suspended = false;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (!suspended) engine.Step(_options.fixedDt > 0 ? _options.fixedDt : elapsed);
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 20, 18, 30, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        // Pace the loop ourselves when vsync is not holding it.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace engine
