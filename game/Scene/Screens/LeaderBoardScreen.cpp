// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LeaderBoard.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdio>

// Builds the leaderboard window hidden: ten fixed rows of rank, name and score over a Close
// button. The ranks are written once here, while the name and score labels start empty and are
// handed, row by row, to the LeaderBoard component on the screen. The finished screen then goes to
// the menus and the board to the settings, which reach them from there. The back key and the first
// selection both land on Close.
void Screens::LeaderBoardScreen(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "LeaderBoard");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Leaderboard", {1300, 1040});
    ScreenKit::Picture(s, window, "Trophy", "Images/Ui/Screens/IconTrophy", {-500, -436}, {90, 90});
    auto& board = screen.AddComponent<LeaderBoard>();
    constexpr int kRows = 10;
    constexpr float kRowHeight = 62;
    for (int i = 0; i < kRows; ++i) {
        // Positions count from the window's middle and grow downwards: row 0 sits at -310 and row
        // 9 at -310 + 9 * 62 = 248, above Close at 405.
        const float y = -310 + static_cast<float>(i) * kRowHeight;
        if (i % 2 == 0) ScreenKit::Fill(s, window, "Stripe", ScreenKit::kRowTint, {0, y}, {1160, kRowHeight});
        char rank[8];
        std::snprintf(rank, sizeof rank, "%d", i + 1);
        auto& place = ScreenKit::Label(s, window, "Rank", nullptr, {-500, y}, {120, kRowHeight}, 48);
        place.SetText(rank);
        // The podium in gold.
        place.color = i < 3 ? ScreenKit::kGold : ScreenKit::kTextDim;
        auto& name = ScreenKit::Label(s, window, "Name", "", {-60, y}, {760, kRowHeight}, 48,
                                      engine::ui::TextAnchor::MiddleLeft);
        auto& score = ScreenKit::Label(s, window, "Score", "", {400, y}, {340, kRowHeight}, 48,
                                       engine::ui::TextAnchor::MiddleRight);
        score.color = ScreenKit::kGold;
        // Names and scores are added in the same pass, so index i in both lists is the same row.
        board.names.emplace_back(name);
        board.scores.emplace_back(score);
    }
    auto& close = ScreenKit::Button(s, window, "Close", "Close", {0, 405}, ScreenKit::kButtonSize,
                                    ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, close, "Images/Ui/Screens/IconClose");
    ScreenKit::Send(close, to.services, "LeaderBoardClose");
    ScreenKit::SetBack(screen, close);
    ScreenKit::SetFirst(screen, close);
    screen.SetActive(false);
    to.menus.leaderBoard = screen;
    to.settings.board = board;
}
