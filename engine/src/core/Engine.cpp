// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {
// The newest live engine; the live engines are linked from it through their _older fields.
Engine* g_newest = nullptr;

// Makes an engine the current one while it loads, steps or goes. Scopes nest (an
// engine stepped from inside another's frame); the innermost one with a live
// engine names the current engine, and an engine that goes clears itself from
// every scope, so no scope can give the place back to a freed engine.
class CurrentScope {
public:
    explicit CurrentScope(Engine* engine) : _engine(engine), _outer(s_innermost) { s_innermost = this; }
    ~CurrentScope() { s_innermost = _outer; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

    static Engine* Innermost() {
        for (const CurrentScope* s = s_innermost; s; s = s->_outer) {
            if (s->_engine) return s->_engine;
        }
        return nullptr;
    }
    static void Forget(const Engine* engine) {
        for (CurrentScope* s = s_innermost; s; s = s->_outer) {
            if (s->_engine == engine) s->_engine = nullptr;
        }
    }

private:
    Engine* _engine;
    CurrentScope* _outer;
    static inline CurrentScope* s_innermost = nullptr;
};
// Fixed steps are counted with this slack so that frames exactly one step long
// always run exactly one step despite rounding.
constexpr double kStepSlack = 1e-9;
} // namespace

Engine* Engine::Current() {
    Engine* running = CurrentScope::Innermost();
    return running ? running : g_newest;
}

Engine::Engine(EngineOptions options) : _options(options), _random(options.seed) {
    if (!(_options.fixedDeltaTime > 0) || !std::isfinite(_options.fixedDeltaTime))
        _options.fixedDeltaTime = 1.0 / 60.0;
    if (_options.maxFixedStepsPerFrame < 1) _options.maxFixedStepsPerFrame = 1;
    _time._fixedDeltaTime = _options.fixedDeltaTime;
    _time._targetFrameRate = _options.targetFrameRate;
    _older = g_newest;
    if (_older) _older->_newer = this;
    g_newest = this;
}

Engine::~Engine() {
    {
        CurrentScope current(this);
        Shutdown();
        while (!_systems.empty())
            _systems.pop_back();
    }
    CurrentScope::Forget(this);
    if (_newer) _newer->_older = _older;
    if (_older) _older->_newer = _newer;
    if (g_newest == this) g_newest = _older;
}

int Engine::AddScene(SceneBuilder builder) {
    _builders.push_back(std::move(builder));
    return static_cast<int>(_builders.size()) - 1;
}

Scene& Engine::scene() {
    if (!_scene) throw std::logic_error("No scene is loaded");
    return *_scene;
}

void Engine::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::WarningF("Scene ", index, " does not exist; ", sceneCount(), " scenes are known");
        return;
    }
    _pendingLoad = index;
}

void Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::WarningF("Scene ", index, " does not exist; ", sceneCount(), " scenes are known");
        return;
    }
    if (_busy) {
        Log::WarningF("Scene ", index,
                      " asked to load at once from inside a frame; it loads at the end of the frame");
        _pendingLoad = index;
        return;
    }
    CurrentScope current(this);
    DoLoad(index);
}

void Engine::Shutdown() {
    if (!_scene) return;
    // Teardown hooks are game code: a load at once asked for there must not free the scene being torn down.
    const bool wasBusy = std::exchange(_busy, true);
    for (auto& s : _systems)
        s->OnSceneUnloading(*_scene);
    _scene->Teardown();
    _scene.reset();
    for (auto& s : _systems)
        s->OnSceneUnloaded();
    _busy = wasBusy;
}

void Engine::DoLoad(int index) {
    _pendingLoad = -1;
    Shutdown();
    _accumulator = 0;
    _scene = std::make_unique<Scene>(*this, index);
    for (auto& s : _systems)
        s->OnSceneLoaded(*_scene);
    const bool wasBusy = std::exchange(_busy, true);
    _scene->BeginBuild();
    try {
        _builders[static_cast<size_t>(index)](*_scene);
    } catch (const std::exception& e) {
        Log::WarningF("Scene ", index, " failed while it was built: ", e.what());
    }
    _scene->FinishBuild();
    _busy = wasBusy;
}

void Engine::Step(double frameTime) {
    CurrentScope current(this);
    const bool wasBusy = std::exchange(_busy, true);
    if (!(frameTime >= 0) || !std::isfinite(frameTime)) frameTime = 0;
    const double clamped = std::min(frameTime, _options.maxDeltaTime);
    const double dt = clamped * static_cast<double>(_time._timeScale);
    _time._unscaledDeltaTime = static_cast<float>(frameTime);
    _time._deltaTime = static_cast<float>(dt);
    _time._time += dt;
    _time._unscaledTime += frameTime;
    _time._frameCount++;

    // 1. Platform events become input state.
    for (auto& s : _systems)
        s->OnBeginFrame();

    if (_scene) {
        Scene& scene = *_scene;
        // 2. Fixed steps, as many as the elapsed time holds.
        _accumulator += dt;
        int steps = 0;
        while (_accumulator + kStepSlack >= _options.fixedDeltaTime) {
            if (steps >= _options.maxFixedStepsPerFrame) {
                _accumulator = 0;
                break;
            }
            _time._inFixedStep = true;
            scene.RunPendingFirstFrames();
            scene.RunPhysicsHooks();
            for (auto& s : _systems)
                s->OnFixedStep(static_cast<float>(_options.fixedDeltaTime));
            _time._inFixedStep = false;
            _accumulator -= _options.fixedDeltaTime;
            ++steps;
        }
        if (_accumulator < 0) _accumulator = 0;
        // 3. Pending before-first-frame hooks, then the frame hooks.
        scene.RunPendingFirstFrames();
        scene.RunFrameHooks();
        // 4. Routines waiting for seconds or a condition.
        scene.routines().ResumeTimed();
    }
    // 5. Animators, cameras, drawing.
    for (auto& s : _systems)
        s->OnLateFrame(static_cast<float>(dt));
    // 6. End of the frame.
    if (_scene) _scene->routines().ResumeEndOfFrame();
    for (auto& s : _systems)
        s->OnEndOfFrame();
    if (_scene) _scene->ProcessDestroys();
    if (_pendingLoad >= 0) DoLoad(_pendingLoad);
    _busy = wasBusy;
}

void Engine::StepFrames(int frames, double frameTime) {
    for (int i = 0; i < frames && !_quitRequested; ++i)
        Step(frameTime);
}

const MessageTable& Engine::MessagesOf(Component& component) {
    std::type_index key(typeid(component));
    auto it = _messageTables.find(key);
    if (it != _messageTables.end()) return it->second;
    MessageTable table;
    component.DescribeMessages(table);
    return _messageTables.emplace(key, std::move(table)).first->second;
}

} // namespace engine
