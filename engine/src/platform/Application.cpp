// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Application.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetCheck.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/NullWindowControl.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/FramePacer.h"
#include "platform/HeapRelease.h"
#include "platform/RunLog.h"
#include "platform/SdlWindowControl.h"
#include "platform/StopSignal.h"
#include "render/RendererChoice.h"
#include "render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

Application::Application(AppOptions options, GameDescription game)
    : _options(std::move(options)), _game(std::move(game)) {}

Application::~Application() {
    Log::CloseFile();
}

// Between frames: a stop signal ends the loop as a closed window does.
bool Application::StopSignalled() {
    const int signal = StopSignal::Received();
    if (signal == 0) return false;
    Log::InfoF(StopSignal::Name(signal), " received: stopping after the frame");
    return true;
}

int Application::Run() {
    // Before any thread starts: what the game frees goes back to the system, not only what it holds.
    HeapRelease::KeepLargeBlocksApart();
    const StopSignal stopSignal;
    // A log file that cannot be opened is told on standard error, and the run goes on without it.
    if (!_options.logPath.empty()) Log::OpenFile(_options.logPath);
    // A game played in a window keeps its log for the player's bug report; headless runs (tests,
    // tools, the soak) would only push the player's own runs out of the folder.
    RunLog runLog;
    if (!_options.headless && _options.renderSoundEvent.empty()) {
        std::string file = _game.name;
        for (char& c : file)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        runLog.Open(RunLog::DefaultFolder(_game.name), file);
    }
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
        header += ", " + std::string(dt) + " s a frame. The same run again:\n# --input FILE --seed " +
                  seedText + " --fixed-dt " + dt + "\n";
    } else {
        // Frames of real time differ in length: a replay at a fixed frame time plays close to the run, not
        // exactly it.
        header += ", frames of real time. Played again with --input FILE --seed " + seedText +
                  " --fixed-dt 0.0166666667\n# it comes close to the run; recorded with --fixed-dt, it is "
                  "the run\n";
    }
    return header;
}

int Application::Play() {
    EngineOptions engineOptions;
    engineOptions.seed =
        _options.seedGiven
            ? _options.seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Held by the frame loop: a browser's page keeps it after Run has returned (RunWindowed).
    auto owned = std::make_unique<Engine>(engineOptions);
    Engine& engine = *owned;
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
            input.SetScript(*script);
        }
    }
    if (!_options.recordInputPath.empty())
        input.RecordTo(_options.recordInputPath, RecordingHeader(engineOptions.seed));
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

    // The game sets its window and buzzes pads through these from its first scene on: a window's
    // own control is asked before the window opens, which then opens as asked.
    std::shared_ptr<SdlWindowControl> window;
    if (_options.headless) {
        engine.SetService<WindowControl>(std::make_shared<NullWindowControl>());
    } else {
        window = std::make_shared<SdlWindowControl>();
        engine.SetService<WindowControl>(window);
    }
    engine.SetService<Haptics>(std::make_shared<NullHaptics>());

    if (_game.registerScenes) _game.registerScenes(engine);
    if (engine.sceneCount() == 0) {
        Log::Warning("The game registered no scene");
        return 1;
    }
    engine.LoadSceneNow(0);
    Log::InfoF("Scene 0 loaded with ", engine.scene().objectCount(), " objects");

    if (!_options.headless) {
        _window = std::move(window);
        return RunWindowed(std::move(owned));
    }
    return Finish(engine, RunHeadless(engine), _game.name);
}

int Application::Finish(Engine& engine, int code, const std::string& gameName) {
    // Before the scene goes: its teardown is no one's input.
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (input && input->recorder() && !input->FinishRecording() && code == 0) code = 1;
    engine.Shutdown();
    // No frame is left to mix: the recording is complete, or it is not.
    AudioSystem* audio = engine.GetSystem<AudioSystem>();
    if (audio && !audio->FinishRecording() && code == 0) code = 1;
    Log::InfoF(gameName, " stopped after ", engine.time().frameCount(), " frames");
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

} // namespace engine
