// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlWindowControl.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Keeps the wished fullscreen state and scale, and applies them to an SDL window once Open has
// made one. The size asked of SDL comes from WindowedSize, fed with what Room measures, so
// opening, rescaling and leaving fullscreen agree. Before Open or after Forget, the setters just
// store their value.
constexpr Uint32 kFullscreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;

// "x1.5", or "fit" for the largest window the display holds.
std::string ScaleName(float scale) {
    return scale <= 0 ? std::string("fit") : Log::Join("x", scale);
}

} // namespace

SdlWindowControl::~SdlWindowControl() = default;

// Width is settled first and height follows from it. In a room of 1920 x 1040, the height allows
// 1848.9 points of width, so a scale of 1.5 (1920 wanted) gives 1848 x 1040. The least size is
// applied last and wins even over a smaller room.
glm::ivec2 SdlWindowControl::WindowedSize(float scale, glm::ivec2 room) {
    const float most = std::min(static_cast<float>(room.x), static_cast<float>(room.y) * 16.0f / 9.0f);
    const float wanted = scale <= 0 ? most : static_cast<float>(kBaseWidth) * scale;
    const int width = std::max(kLeastWidth, static_cast<int>(std::floor(std::min(wanted, most))));
    const int height = std::max(kLeastHeight, static_cast<int>(std::lround(width * 9.0 / 16.0)));
    return {width, height};
}

glm::ivec2 SdlWindowControl::Room() const {
    // SDL reports a failed lookup as a negative index, which becomes the first display.
    const int display = _window ? std::max(0, SDL_GetWindowDisplayIndex(_window)) : 0;
    SDL_Rect usable{0, 0, kBaseWidth, kBaseHeight};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    // The window's frame stands outside its size; a window manager that draws none reports zeros.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (_window && SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return {usable.w - left - right, usable.h - top - bottom};
}

SDL_Window* SdlWindowControl::Open(const char* title) {
    const glm::ivec2 size = WindowedSize(_scale, Room());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_fullscreen) flags |= kFullscreenFlag;
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window) return nullptr;
    SDL_SetWindowMinimumSize(_window, kLeastWidth, kLeastHeight);
    Describe();
    return _window;
}

void SdlWindowControl::SetFullscreen(bool on) {
    // The window's own flag is compared too, so a window that has drifted from the stored wish is
    // still switched.
    if (on == _fullscreen && (!_window || ((SDL_GetWindowFlags(_window) & kFullscreenFlag) != 0) == on))
        return;
    _fullscreen = on;
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window, on ? kFullscreenFlag : 0u) != 0) {
        Log::WarningF("Fullscreen could not be switched: ", SDL_GetError());
        // After a failure the state is read back from the window, so fullscreen() and SwitchByKey
        // report what is really in force.
        _fullscreen = (SDL_GetWindowFlags(_window) & kFullscreenFlag) != 0;
    }
    // Back in a window, it comes back at the size the settings ask for now.
    if (!_fullscreen) ApplySize();
    Describe();
}

void SdlWindowControl::SetScale(float scale) {
    // Zero passes through as "fit"; a negative scale becomes 1 here, before WindowedSize could
    // take it for a fit.
    _scale = scale < 0 ? 1 : scale;
    if (!_window) return;
    // A fullscreen window takes the size when it goes back to a window.
    if (_fullscreen) {
        Log::InfoF("Window size ", ScaleName(_scale), " kept for when the window leaves fullscreen");
        return;
    }
    ApplySize();
    Describe();
}

void SdlWindowControl::ApplySize() {
    const glm::ivec2 size = WindowedSize(_scale, Room());
    SDL_SetWindowSize(_window, size.x, size.y);
    // The size has just changed, so the old position would no longer be centred.
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindowControl::SwitchByKey() {
    if (!_window) return;
    SetFullscreen(!_fullscreen);
    // Raised after the switch, with the state that resulted, even if SDL refused. A direct
    // SetFullscreen call raises nothing.
    fullscreenSwitched.Raise(_fullscreen);
}

Letterbox SdlWindowControl::PointerLetterbox(glm::vec2 designSize) const {
    int w = kBaseWidth, h = kBaseHeight;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    // A side of zero is lifted to 1, so the letterbox is never built on an empty window.
    return Letterbox(designSize, {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))});
}

void SdlWindowControl::Describe() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_GetWindowSizeInPixels(_window, &pw, &ph);
    const Uint32 flags = SDL_GetWindowFlags(_window);
    const bool full = (flags & kFullscreenFlag) != 0;
    const glm::ivec2 asked = WindowedSize(_scale, Room());
    Log::InfoF("Window ", full ? "fullscreen" : "in a window", ", asked for ", asked.x, " x ", asked.y, " (",
               ScaleName(_scale), ") when windowed; ", w, " x ", h, " points drawn at ", pw, " x ", ph,
               " pixels", (flags & SDL_WINDOW_ALLOW_HIGHDPI) != 0 ? ", high density allowed" : "");
}

} // namespace engine
