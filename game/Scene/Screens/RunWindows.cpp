// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ScoreScript.h"
#include "Code/World/Game.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The windows a death opens: the game-over window with the run's score, and the offer of a
// resurrection for an advertisement.

void Screens::DeadMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "DeadMenu", 0.65f);
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Game over", {1000, 640});
    ScreenKit::Label(s, window, "Caption", "Your score", {0, -95}, {800, 70}, 48).color = ScreenKit::kTextDim;
    // Created with no words, so nothing is set for translation; the ScoreScript is put on the same
    // object as the text.
    auto& score = ScreenKit::Label(s, window, "Score", "", {0, 0}, {800, 110}, 88);
    score.color = ScreenKit::kGold;
    score.gameObject().AddComponent<ScoreScript>();
    auto& restart = ScreenKit::Button(s, window, "Restart", "Restart", {0, 190});
    ScreenKit::WithIcon(s, restart, "Images/Ui/Screens/IconRestart");
    ScreenKit::Send(restart, to.services, "ResetGame");
    // Restart is the window's only button, so the back key restarts the run too, and the window
    // has no way out that skips ResetGame.
    ScreenKit::SetBack(screen, restart);
    ScreenKit::SetFirst(screen, restart);
    screen.SetActive(false);
    to.game.deadMenu = screen;
}

// Builds the offer hidden. The two answers go to different objects: Watch sends LoadAd to the
// advertisements' object, and the refusal sends DeclineResurrection to the services.
void Screens::AdvertisingWindow(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "AdvertisingWindow", 0.6f);
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Continue?", {1100, 700});
    ScreenKit::Picture(s, window, "Heart", "Images/Ui/Screens/IconHeart", {0, -140}, {96, 96});
    auto& text = ScreenKit::Label(s, window, "Text", "Watch a short advertisement to get back on your feet.",
                                  {0, -40}, {980, 130}, 48);
    // The sentence may run onto a second line; at size 48 the 130 units of height leave room for
    // two.
    text.SetWrap(true);
    // The wide 800x130 face is one of the drawn button sizes, and leaves the long label 800 - 40 =
    // 760 units.
    auto& watch = ScreenKit::Button(s, window, "Watch an advertisement", "Watch an advertisement", {0, 105},
                                    {800, 130});
    ScreenKit::Send(watch, to.ads, "LoadAd");
    auto& decline = ScreenKit::Button(s, window, "No thanks", "No thanks", {0, 255}, ScreenKit::kButtonSize,
                                      ScreenKit::Look::Secondary);
    ScreenKit::Send(decline, to.services, "DeclineResurrection");
    // The back key counts as a refusal and sends DeclineResurrection, so the window is not left
    // without an answer, while the selection starts on Watch.
    ScreenKit::SetBack(screen, decline);
    ScreenKit::SetFirst(screen, watch);
    screen.SetActive(false);
    to.game.advertising = screen;
}
