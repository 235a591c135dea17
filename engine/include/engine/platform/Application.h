#pragma once
#include "engine/platform/AppOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

// What a game gives the application: its name (for the per-user data folder)
// and the set-up that registers its scenes with the engine.
struct GameDescription {
    std::string organisation;
    std::string name;
    std::function<void(Engine&)> registerScenes;
};

// Owns the engine for one run of the program and drives its frame loop, in a
// window or headless.
class Application {
public:
    Application(AppOptions options, GameDescription game);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code.
    int Run();

private:
    int RunHeadless(Engine& engine);
    int RunWindowed(Engine& engine);

    AppOptions _options;
    GameDescription _game;
};

} // namespace engine
