// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/MainMenu.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SavingNotice.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The title over a dusk street, the runner fleeing the laser on the left, and the menu's buttons on
// the right: Start wide on top, the other four in two columns under it.
void Screens::MainMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "MainMenu", 1.0f);
    ScreenKit::Picture(s, screen, "Backdrop", "Images/Ui/Screens/Backdrop", {0, 0}, {1920, 1080});
    // The street's kerb in the backdrop is 280 units below the middle; the runner stands on it.
    ScreenKit::Picture(s, screen, "Runner", "Sprites/Player/Man/Run3", {-560, 280 - 210}, {420, 420});
    ScreenKit::Picture(s, screen, "Logo", "Images/Ui/Screens/Logo", {0, -370}, {1500, 300});

    constexpr float kColumn = 300;
    auto& start = ScreenKit::Button(s, screen, "Start", "Start", {kColumn, -110}, {800, 130});
    ScreenKit::WithIcon(s, start, "Images/Ui/Screens/IconPlay");
    ScreenKit::Send(start, to.services, "StartGame");

    auto& shop = ScreenKit::Button(s, screen, "Shop", "Shop", {kColumn - 280, 50}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, shop, "Images/Ui/Screens/IconCart");
    ScreenKit::Send(shop, to.services, "StartShop");

    auto& options = ScreenKit::Button(s, screen, "Options", "Options", {kColumn + 280, 50},
                                      ScreenKit::kButtonSize, ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, options, "Images/Ui/Screens/IconGear");
    ScreenKit::Send(options, to.services, "Options");

    // The settings' service binds the leaderboard's button itself.
    GuiPointerListener& leaderBoard =
        ScreenKit::Listener(s, screen, "Leaderboard", "Leaderboard", {kColumn - 280, 210},
                            ScreenKit::kButtonSize, ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, leaderBoard, "Images/Ui/Screens/IconTrophy");
    to.settings.leaderBoard = leaderBoard;

    auto& exit = ScreenKit::Button(s, screen, "Exit", "Exit", {kColumn + 280, 210}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Danger);
    ScreenKit::WithIcon(s, exit, "Images/Ui/Screens/IconExit");
    ScreenKit::Send(exit, to.services, "ExitGame");

    // Along the bottom, under everything: shown only when the game cannot save.
    engine::GameObject& saving = s.CreateObject("SavingNotice", &screen);
    saving.AddComponent<engine::ui::RectTransform>().Stretch();
    engine::GameObject& notice = s.CreateObject("Notice", &saving);
    notice.AddComponent<engine::ui::RectTransform>().Stretch();
    ScreenKit::Fill(s, notice, "Backing", ScreenKit::kPanel, {0, 460}, {1640, 100});
    engine::ui::Text& words =
        ScreenKit::Label(s, notice, "Text", SavingNotice::kText, {0, 460}, {1600, 90}, 40);
    words.color = ScreenKit::kWarning;
    notice.SetActive(false);
    SavingNotice& told = saving.AddComponent<SavingNotice>();
    told.notice = &notice;
    told.text = &words;

    ScreenKit::SetBack(screen, exit);
    ScreenKit::KeepOnSystemBack(screen);
    ScreenKit::SetFirst(screen, start);
    screen.AddComponent<::MainMenu>();
    to.menus.menu = screen;
}
