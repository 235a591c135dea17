#pragma once
#include "engine/platform/AppOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// What a game gives the application: its name (for the per-user data folder)
// and the set-up that registers its scenes with the engine.
struct GameDescription {
    std::string organisation;
    std::string name;
    std::function<void(Engine&)> registerScenes;
    // What the data folder must hold for the game to start (AssetCheck's entries); without it the
    // run stops at once, naming what is missing, with status 1.
    std::vector<std::string> requiredAssets;
};

// Owns the engine for one run of the program and drives its frame loop, in a
// window or headless.
class Application {
public:
    Application(AppOptions options, GameDescription game);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code: 0 only when the run did all it was asked to, the files it was
    // asked to write (log, recording, screenshot) written whole.
    int Run();

private:
    // The run between opening and closing the log file.
    int Play();
    // The notes opening a recording of the input: how to play it again.
    std::string RecordingHeader(uint64_t seed) const;
    int RunHeadless(Engine& engine);
    int RunWindowed(Engine& engine);

    AppOptions _options;
    GameDescription _game;
};

} // namespace engine
