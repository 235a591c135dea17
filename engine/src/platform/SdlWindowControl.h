// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/WindowControl.h"
#include "engine/render/Letterbox.h"

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

// The window control of a real window, through SDL. Asked before the window exists it keeps what
// it is asked, and Open makes the window that way; after, each ask changes the window at once.
// The window is made to be drawn at its drawable's own pixels (SDL_WINDOW_ALLOW_HIGHDPI): where the
// platform gives a window more pixels than points (a scaled desktop), drawing fills the pixels, so
// text and pictures are sharp, and pointers are mapped from the window's points.
class SdlWindowControl final : public WindowControl {
public:
    // The window's size at a scale of 1, in points.
    static constexpr int kBaseWidth = 1280;
    static constexpr int kBaseHeight = 720;
    // No window is made smaller than this.
    static constexpr int kLeastWidth = 320;
    static constexpr int kLeastHeight = 180;

    SdlWindowControl() = default;
    ~SdlWindowControl() override;

    void SetFullscreen(bool on) override;
    bool fullscreen() const override { return _fullscreen; }
    void SetScale(float scale) override;
    float scale() const override { return _scale; }

    // Makes the window as asked so far (SDL's video must be running), centred on the display;
    // null when SDL cannot, with SDL's reason left in SDL_GetError. The caller owns the window and
    // calls Forget before destroying it.
    SDL_Window* Open(const char* title);
    // The window is going: nothing more is asked of it.
    void Forget() { _window = nullptr; }
    // The platform's fullscreen key (F11): switches, and tells the game (fullscreenSwitched).
    void SwitchByKey();

    // Design pixels under the window's points, where SDL reports the mouse; the drawing's letterbox
    // is the same one in the drawable's pixels.
    Letterbox PointerLetterbox(glm::vec2 designSize) const;

    // The windowed size for a scale: the base size times the scale (or, for kFit, all there is),
    // within `room` (the display's usable area less the window's frame) at 16:9, and not below the
    // least size.
    static glm::ivec2 WindowedSize(float scale, glm::ivec2 room);

private:
    glm::ivec2 Room() const;
    void ApplySize();
    void Describe() const;

    SDL_Window* _window = nullptr;
    bool _fullscreen = false;
    float _scale = 1;
};

} // namespace engine
