// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Engine.h"
#include "platform/FramePacer.h"
#include "platform/SdlInputSource.h"
#include "platform/WindowLoop.h"
#include "platform/web/PageInput.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioSystem;
class RenderSystem;

// A run of the engine in a browser's page: the browser calls for every frame (its animation
// frames, at the display's refresh), and nothing here ever waits. It holds the engine from the
// moment the application hands it over until the game quits, when it tears the run down as a
// desktop's window does and tells the page.
class PageRun {
public:
    struct Settings {
        std::string gameName;
        double fixedDt = 0;
        int64_t frames = -1;
    };
    PageRun(std::unique_ptr<Engine> engine, SDL_Window* window, Settings settings);
    ~PageRun();
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    // Gives the run to the browser's frame loop, which owns it from now on.
    static void HandToBrowser(std::unique_ptr<PageRun> run);

private:
    static void Frame(void* run);
    // One frame's events and the frame; false once the run is over.
    bool Turn();
    void Suspend(const char* why);
    void Resume();
    void Stop();

    std::unique_ptr<Engine> _engine;
    RenderSystem* _render;
    AudioSystem* _audio;
    SDL_Window* _window;
    Settings _settings;
    FramePacer _pacer;
    WindowLoop _loop;
    SdlInputSource _input;
    PageInput _page;
    int _textSubscription = 0;
    bool _focused = true;
    // The press that resumed the game, whose release is kept from the game too.
    SDL_Event _resumePress{};
};

} // namespace engine
