// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/FadeScreen.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

#include <algorithm>

// Blends one full-screen image to black or to clear, by two routes that share _image and
// BlendTowards. ActivadeFade and DisableFade set flags that OnFrame steps until the alpha is near
// its target. The gameEnd event takes the other route, the routines Fade and then Reboot, which
// lead to the name form. _subscribed tells the destructor whether OnDestroyService has already
// removed the handler.
FadeScreen::~FadeScreen() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::gameEnd.Remove(this, &FadeScreen::EndGame);
}

void FadeScreen::OnCreateService() {
    _image = GetComponent<engine::ui::Image>();
    // Clear and hidden: every fade starts from the picture.
    if (engine::ui::Image* image = _image.Get()) {
        image->color = {0, 0, 0, 0};
        image->SetEnabled(false);
    }
    sceneStarting = false;
    sceneEnd = false;
    EventBus::gameEnd.Add(this, &FadeScreen::EndGame);
    _subscribed = true;
}

void FadeScreen::OnDestroyService() {
    if (_subscribed) EventBus::gameEnd.Remove(this, &FadeScreen::EndGame);
    _subscribed = false;
}

void FadeScreen::DescribeMessages(engine::MessageTable& table) {
    SceneService<FadeScreen>::DescribeMessages(table);
    table.Add("ActivadeFade", &FadeScreen::ActivadeFade);
    table.Add("DisableFade", &FadeScreen::DisableFade);
}

void FadeScreen::ActivadeFade() {
    sceneEnd = true;
    if (engine::ui::Image* image = _image.Get()) image->SetEnabled(true);
}

void FadeScreen::DisableFade() {
    sceneStarting = true;
}

void FadeScreen::OnFrame() {
    // Both may be set at once: the fade to black steps first.
    if (sceneEnd) EndScene();
    if (sceneStarting) StartScene();
}

// With fadeSpeed 1.5 and a frame of 0.02 s the share is 0.06: from clear to black the alpha goes
// 0, 0.06, 0.1164, in ever smaller steps. Without an image it returns the target alpha, so a
// caller sees its fade as finished instead of waiting for good.
float FadeScreen::BlendTowards(float r, float g, float b, float a) {
    engine::ui::Image* image = _image.Get();
    if (!image) return a;
    // At fadeSpeed 1.5 a frame longer than a third of a second would give a share above 1 and
    // overshoot the colour; the clamp lands on it instead.
    const float t = std::clamp(fadeSpeed * 2.0f * time().unscaledDeltaTime(), 0.0f, 1.0f);
    const glm::vec4 target{r, g, b, a};
    image->color += (target - image->color) * t;
    return image->color.w;
}

void FadeScreen::EndScene() {
    engine::ui::Image* image = _image.Get();
    if (image) image->SetEnabled(true);
    if (BlendTowards(0, 0, 0, 1) < kBlackAlpha) return;
    // The blend only creeps up on full black, so the last few hundredths are set in one go once
    // the limit is passed.
    if (image) image->color = {0, 0, 0, 1};
    sceneEnd = false;
}

void FadeScreen::StartScene() {
    if (BlendTowards(0, 0, 0, 0) > kClearAlpha) return;
    if (engine::ui::Image* image = _image.Get()) {
        image->color = {0, 0, 0, 0};
        image->SetEnabled(false);
    }
    sceneStarting = false;
}

void FadeScreen::EndGame() {
    // The end comes once: a second raise must not start a second fade and a second form.
    if (_ending) return;
    // Nothing here clears this again, so the end stays in force for the life of the object.
    _ending = true;
    if (Game* game = SceneService<Game>::Find()) game->isPause = true;
    GameTrace::Line("end of the game: fade out");
    StartRoutine(Fade());
}

engine::Routine FadeScreen::Fade() {
    for (;;) {
        // Repeated on each pass, since a fade back still running in OnFrame may switch the image
        // off in between.
        if (engine::ui::Image* image = _image.Get()) image->SetEnabled(true);
        if (BlendTowards(0, 0, 0, 1) >= kBlackAlpha) break;
        co_await engine::WaitEndOfFrame{};
    }
    if (engine::ui::Image* image = _image.Get()) image->color = {0, 0, 0, 1};
    // A fade to black asked for meanwhile has nothing left to do.
    sceneEnd = false;
    GameTrace::Line("end of the game: black, end text shown");
    if (engine::Animator* text = endText.Get()) text->Play("Show");
    StartRoutine(Reboot());
}

engine::Routine FadeScreen::Reboot() {
    // Unscaled, so the delay runs out even with the game's clock stopped.
    co_await engine::WaitUnscaledSeconds{kNameFormDelay};
    GameTrace::Line("end of the game: name form");
    if (MenuControler* menu = SceneService<MenuControler>::Find()) menu->ShowNameForm();
}
