// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/LayerTable.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct EngineOptions {
    double fixedDeltaTime = 1.0 / 60.0;
    int targetFrameRate = 60;
    uint64_t seed = 1;
    // A long frame runs at most this many physics steps; the rest of its time is dropped.
    int maxFixedStepsPerFrame = 8;
    // Frame times above this are clamped, so a stall does not fling the world forward.
    double maxDeltaTime = 1.0 / 3.0;
};

using SceneBuilder = std::function<void(Scene&)>;

// The frame loop, the scene list and the systems. One engine drives one scene at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose frame, load or teardown is running; outside of those the
    // newest engine still alive. What services reached by type alone fall back on.
    // Never an engine that is gone; null when no engine exists.
    static Engine* Current();

    int AddScene(SceneBuilder builder);
    // Asked for at any time; carried out at the end of the frame.
    void LoadScene(int index);
    // Tears the current scene down and loads this one now (start-up and tests).
    // Asked for inside a frame or a scene build, it waits for the end of the frame
    // like LoadScene: the scene being run cannot be freed under its own hooks.
    void LoadSceneNow(int index);
    bool hasScene() const { return static_cast<bool>(_scene); }
    Scene& scene();
    int sceneCount() const { return static_cast<int>(_builders.size()); }

    // One frame of the given length in seconds.
    void Step(double frameTime);
    void StepFrames(int frames, double frameTime);
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // Ends the scene: every disable hook, every destruction hook, then the memory.
    void Shutdown();

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Random& random() { return _random; }
    Resources& resources() { return _resources; }
    LayerTable& layers() { return _layers; }
    const LayerTable& layers() const { return _layers; }
    const EngineOptions& options() const { return _options; }

    template <class S, class... Args> S& AddSystem(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        _systems.push_back(std::move(owned));
        if (_scene) ref.OnSceneLoaded(*_scene);
        return ref;
    }
    template <class S> S* GetSystem() const {
        for (const auto& s : _systems) {
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        }
        return nullptr;
    }
    // Objects the engine keeps for the game that are not frame systems (a preference store).
    template <class S> void SetService(std::shared_ptr<S> service) {
        _services[std::type_index(typeid(S))] = std::static_pointer_cast<void>(service);
    }
    // The service shared, for a caller that sets another in its place and puts it back later.
    template <class S> std::shared_ptr<S> GetServiceShared() const {
        auto it = _services.find(std::type_index(typeid(S)));
        return it == _services.end() ? nullptr : std::static_pointer_cast<S>(it->second);
    }
    template <class S> S* GetService() const {
        auto it = _services.find(std::type_index(typeid(S)));
        return it == _services.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    const MessageTable& MessagesOf(Component& component);

private:
    void DoLoad(int index);

    EngineOptions _options;
    Time _time;
    Random _random;
    LayerTable _layers;
    Resources _resources;
    std::vector<SceneBuilder> _builders;
    std::unique_ptr<Scene> _scene;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    std::unordered_map<std::type_index, MessageTable> _messageTables;
    double _accumulator = 0;
    int _pendingLoad = -1;
    bool _quitRequested = false;
    // True while a frame runs, or a scene is built or torn down.
    bool _busy = false;
    // Live engines in order of creation, for finding the newest one left when one goes.
    Engine* _older = nullptr;
    Engine* _newer = nullptr;
};

} // namespace engine
