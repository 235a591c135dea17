// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Screens/Screens.h"

#include "Scene/Screens/ScreenKit.h"

void Screens::Build(engine::Scene& s, const Served& served) {
    engine::GameObject& canvas = ScreenKit::Canvas(s, "Screens Canvas", kSortOrder);
    // Later screens draw over earlier ones: the run's windows and forms over the menus.
    MainMenu(s, canvas, served);
    PauseMenu(s, canvas, served);
    OptionsMenu(s, canvas, served);
    AudioMenu(s, canvas, served);
    SkinMenu(s, canvas, served);
    GeneralMenu(s, canvas, served);
    ControlsMenu(s, canvas, served);
    SupportMenu(s, canvas, served);
    LanguageMenu(s, canvas, served);
    ShopScreen(s, canvas, served);
    LeaderBoardScreen(s, canvas, served);
    TutorialWindow(s, canvas, served);
    Tutorial(s, canvas, served);
    DeadMenu(s, canvas, served);
    AdvertisingWindow(s, canvas, served);
    // The name form also follows the end of the game, whose fade stays black for good: it stands
    // on a canvas of its own over the effects.
    engine::GameObject& formCanvas = ScreenKit::Canvas(s, "Form Canvas", kFormSortOrder);
    NameForm(s, formCanvas, served);
    FrameRate(s, served);
}
