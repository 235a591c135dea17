/*
 * Puts a run into a later state on its first frame: the game is unpaused and flagged as started,
 * then `NextLvL` runs once per chosen arch.
 */
#include "Scene/QuickStart.h"

#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"

QuickStart::Settings& QuickStart::settings() {
    static Settings s;
    return s;
}

void QuickStart::OnFirstFrame() {
    Game* game = SceneService<Game>::Get(false);
    game->isPause = false;
    game->isGameStarted = true;
    for (int i = 0; i < chosen.arches; ++i) game->NextLvL();
    // Comes after the arches, and skips the player.
    if (chosen.apocalypse) EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
    engine::Log::InfoF("Quick start: ", chosen.arches, " arches passed", chosen.apocalypse ? ", apocalypse look" : "");
}
