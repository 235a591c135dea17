// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/AppOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SdlWindowControl;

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

    // The engine's teardown and the last of the run's files; the run's exit code. The frame loop
    // that holds the engine at the end calls it (a browser's page ends after Run has returned).
    static int Finish(Engine& engine, int code, const std::string& gameName);

private:
    // The run between opening and closing the log file.
    int Play();
    // The notes opening a recording of the input: how to play it again.
    std::string RecordingHeader(uint64_t seed) const;
    int RunHeadless(Engine& engine);
    // The platform's own: a desktop's window with a frame loop of its own, or a browser's page whose
    // frames the browser calls for (platform/desktop, platform/web).
    // A desktop's returns when the run is over, a page's as soon as the browser has the loop (the
    // engine goes with it). Either ends the run with Finish.
    int RunWindowed(std::unique_ptr<Engine> engine);
    static bool StopSignalled();
    // The desktop's window and its loop, until the window closes.
    int RunDesktopWindow(Engine& engine, SdlWindowControl& control);

    AppOptions _options;
    GameDescription _game;
    // The window's control, made before the game's first scene (which asks it for the saved
    // window settings) and handed to the window as it opens.
    std::shared_ptr<SdlWindowControl> _window;
};

} // namespace engine
