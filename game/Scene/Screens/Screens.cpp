#include "Scene/Screens/Screens.h"

#include "Scene/Screens/ScreenKit.h"

Screens::Built Screens::Build(engine::Scene& s, engine::GameObject& services, engine::GameObject& ads) {
    Built out;
    engine::GameObject& canvas = ScreenKit::Canvas(s, "Screens Canvas", kSortOrder);
    out.canvas = &canvas;
    // Later screens draw over earlier ones: the run's windows and forms over the menus.
    MainMenu(s, canvas, services, out);
    PauseMenu(s, canvas, services, out);
    OptionsMenu(s, canvas, services, out);
    AudioMenu(s, canvas, services, out);
    SkinMenu(s, canvas, services, out);
    SupportMenu(s, canvas, services, out);
    ShopScreen(s, canvas, services, out);
    LeaderBoardScreen(s, canvas, services, out);
    TutorialWindow(s, canvas, services, out);
    Tutorial(s, canvas, out);
    DeadMenu(s, canvas, services, out);
    AdvertisingWindow(s, canvas, services, ads, out);
    // The name form also follows the end of the game, whose fade stays black for good: it stands
    // on a canvas of its own over the effects.
    engine::GameObject& formCanvas = ScreenKit::Canvas(s, "Form Canvas", kFormSortOrder);
    NameForm(s, formCanvas, services, out);
    return out;
}
