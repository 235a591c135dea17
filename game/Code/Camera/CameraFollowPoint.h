// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Game;
class PlayerControler;

// The point the run's camera follows: the player's x, and for height the ground the player
// last stood on. An ordinary jump leaves the view's height alone, so the floor stays where it
// was on screen and the next pit stays in sight; the view eases to a new height when the
// player lands higher or lower (a roof, a platform), and follows at once a player who strays
// further above or below than a margin (a fall, the dragon's flight).
class CameraFollowPoint final : public engine::Component {
public:
    // A jump rises 2.65 units: up to this far above its resting height the view stays put.
    float marginAbove = 3.0f;
    // A drop of more than this below it (off a roof, into a pit) is followed at once.
    float marginBelow = 1.0f;
    // Seconds in which the view closes most of the way to a new resting height.
    float easeTime = 0.25f;
    engine::Handle<PlayerControler> player;

    // The height of the ground the view rests on, and the height it shows now.
    float restHeight() const { return _rest; }
    float shownHeight() const { return _shown; }

    // After the player moved this frame, before the cameras follow.
    int ExecutionOrder() const override { return 100; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool Grounded(const PlayerControler& p) const;

    engine::Handle<Game> _game;
    float _rest = 0;
    float _shown = 0;
};
