// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/PageRun.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RenderSystem.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine {

namespace {

bool PageHidden() {
    EmscriptenVisibilityChangeEvent state{};
    return emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.hidden;
}

// clang-format off
EM_JS(void, TellPageStopped, (), {
    if (Module.onGameStopped) Module.onGameStopped();
});
// clang-format on

} // namespace

PageRun::PageRun(std::unique_ptr<Engine> engine, SDL_Window* window, Settings settings)
    : _engine(std::move(engine)), _render(_engine->GetSystem<RenderSystem>()),
      _audio(_engine->GetSystem<AudioSystem>()), _window(window), _settings(std::move(settings)),
      _pacer(_engine->time().targetFrameRate(), FramePacer::SystemClock()),
      _loop(_pacer,
            {FramePacer::SystemClock().now, [this](double frameTime) { _engine->Step(frameTime); },
             [this] { _render->DrawFrame(); },
             // Suspended, the page draws when it must and otherwise returns to the browser.
             [](int) {}},
            _settings.fixedDt),
      _input(*_engine->GetSystem<InputSystem>(), [this] { return _render->letterbox(); }),
      _page(*_engine->GetSystem<InputSystem>()) {
    // The browser presents at the display's refresh: the pacer measures and never waits.
    _pacer.SetPresentWaits(true);
    InputSystem& input = *_engine->GetSystem<InputSystem>();
    _page.ShowTextEntry(input.textInputWanted());
    _textSubscription = input.textInputChanged.Add([this](bool wanted) { _page.ShowTextEntry(wanted); });
}

PageRun::~PageRun() {
    if (InputSystem* input = _engine->GetSystem<InputSystem>())
        input->textInputChanged.Remove(_textSubscription);
}

void PageRun::HandToBrowser(std::unique_ptr<PageRun> run) {
    // The browser's loop holds the run across the boundary to C: taken back in Frame when it ends.
    // Frame rate 0 is the browser's animation frames; nothing after this call waits for the loop.
    emscripten_set_main_loop_arg(&PageRun::Frame, run.release(), 0, 0);
}

void PageRun::Frame(void* arg) {
    PageRun* run = static_cast<PageRun*>(arg);
    if (run->Turn()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<PageRun> ended(run);
    ended->Stop();
}

void PageRun::Suspend(const char* why) {
    if (_loop.suspended()) return;
    _loop.Suspend();
    _render->SetSuspended(true);
    if (_audio) _audio->Suspend(true);
    Log::InfoF("Game suspended: ", why);
}

void PageRun::Resume() {
    _loop.Resume();
    _render->SetSuspended(false);
    if (_audio) _audio->Suspend(false);
    Log::Info("Game resumed");
}

bool PageRun::Turn() {
    Engine& engine = *_engine;
    if (engine.quitRequested()) return false;
    if (_settings.frames >= 0 && engine.time().frameCount() >= static_cast<uint64_t>(_settings.frames))
        return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _focused = false;
                Suspend("the page lost its focus");
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _focused = true;
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                // The tab was hidden or the phone locked: nothing is drawn, nothing is heard. SDL
                // also hides its window for a moment as a renderer takes it, which is no reason.
                if (PageHidden()) {
                    _loop.SetShown(false);
                    Suspend("the page was hidden");
                }
                break;
            case SDL_WINDOWEVENT_SHOWN:
                _focused = true;
                _loop.SetShown(true);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                _loop.NeedsRedraw();
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            // The press that resumes the game is not also a press in the game, nor its release.
            if (_loop.suspended() && _focused) {
                Resume();
                _resumePress = e;
                continue;
            }
            break;
        case SDL_KEYUP:
            if (_resumePress.type == SDL_KEYDOWN &&
                _resumePress.key.keysym.scancode == e.key.keysym.scancode) {
                _resumePress.type = 0;
                continue;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (_resumePress.type == SDL_MOUSEBUTTONDOWN && _resumePress.button.button == e.button.button) {
                _resumePress.type = 0;
                continue;
            }
            break;
        case SDL_FINGERUP:
            if (_resumePress.type == SDL_FINGERDOWN && _resumePress.tfinger.fingerId == e.tfinger.fingerId &&
                _resumePress.tfinger.touchId == e.tfinger.touchId) {
                _resumePress.type = 0;
                continue;
            }
            break;
        default:
            break;
        }
        _input.Handle(e);
    }
    if (_page.Poll()) Suspend("the phone was turned upright");
    _loop.Turn();
    return !engine.quitRequested();
}

void PageRun::Stop() {
    // The renderer goes before its window, as on a desktop.
    _render->SetBackend(nullptr);
    Application::Finish(*_engine, 0, _settings.gameName);
    SDL_DestroyWindow(_window);
    SDL_Quit();
    TellPageStopped();
}

} // namespace engine
