// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/HurtWindow.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

PlayerControler* HurtWindow::Player() {
    if (!_player) _player = GetComponent<PlayerControler>();
    return _player.Get();
}

bool HurtWindow::Holds(DeathType kind) const {
    return _left > 0 && FromAnEnemy(kind);
}

void HurtWindow::Open() {
    _left = kTime;
    _blink = 0;
    Show(kDimAlpha);
    GameTrace::Line("the player is hurt: no enemy's blow counts for ", kTime, " s");
}

void HurtWindow::OnFrame() {
    if (_left <= 0) return;
    const PlayerControler* player = Player();
    if (player && player->inDeathState) {
        // A dead player does not blink; the revival starts with a clean slate.
        _left = 0;
        Show(1);
        return;
    }
    const Game* game = player ? player->_game.Get() : nullptr;
    // It counts the run's time, as the enemies' strikes do: a pause holds it.
    if (game && game->isPause) return;
    const float dt = time().deltaTime();
    _left -= dt;
    _blink += dt;
    if (_left <= 0) {
        _left = 0;
        Show(1);
        GameTrace::Line("the player can be hurt again");
        return;
    }
    const bool dim = static_cast<int>(std::floor(_blink / kBlinkTurn)) % 2 == 0;
    Show(dim ? kDimAlpha : 1.0f);
}

void HurtWindow::Show(float alpha) {
    // Only the alpha: the picture's tint is another effect's.
    const PlayerControler* player = Player();
    if (engine::SpriteRenderer* sprite = player ? player->spriteRenderer.Get() : nullptr)
        sprite->color.w = alpha;
}
