// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/web/PageRun.h"
#include "platform/web/PageVibration.h"
#include "render/SdlRenderBackend.h"

#include <SDL.h>

// A browser's page: the canvas is the window, and the browser calls for every frame.
namespace engine {

int Application::RunWindowed(std::unique_ptr<Engine> owned) {
    Engine& engine = *owned;
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    if (!render) return Finish(engine, 1, _game.name);
    // Keys are the canvas's only, so the page's own text input types into itself, and the
    // browser's keys (reload, the address bar) stay the browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::WarningF("No canvas to draw on (", SDL_GetError(), ")");
        return Finish(engine, 1, _game.name);
    }
    // The canvas is as large as the page shows it (its style), drawn at the screen's own pixel
    // density: a phone's 3 device pixels a CSS pixel are all drawn.
    SDL_Window* window =
        SDL_CreateWindow(_game.name.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::WarningF("The canvas could not be used: ", SDL_GetError());
        SDL_Quit();
        return Finish(engine, 1, _game.name);
    }
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::ForWindow(window, true, _options.renderer);
    if (!backend) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return Finish(engine, 1, _game.name);
    }
    // No picture cache: the page's files are in memory, and the browser keeps the data itself.
    render->SetBackend(std::move(backend));
    // A blow and the ultimate buzz the phone where its browser can.
    engine.SetService<Haptics>(std::make_shared<PageVibration>());
    PageRun::HandToBrowser(std::make_unique<PageRun>(
        std::move(owned), window, PageRun::Settings{_game.name, _options.fixedDt, _options.frames}));
    return 0;
}

} // namespace engine
