// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <cstdint>
#include <limits>

class Game;

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

// What the player has, in view in the shop: the coin balance, the drone's and the ultimate's
// charges, and check boxes for the shield, the drone's automatic targeting and the jump
// booster. Kept current every frame; a label is rebuilt only when its number changes.
class HaveItemsControler final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> coins;
    engine::Handle<engine::ui::Text> dronCharge;
    engine::Handle<engine::ui::Text> ultyCharge;
    engine::Handle<engine::ui::Toggle> shield;
    engine::Handle<engine::ui::Toggle> autoTarget;
    engine::Handle<engine::ui::Toggle> jumpBooster;
    engine::Handle<Game> _game;

    // How often a label's text was rebuilt.
    int rebuilds() const { return _rebuilds; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Count(const engine::Handle<engine::ui::Text>& label, int64_t value, int64_t& shown);

    int64_t _shownCoins = std::numeric_limits<int64_t>::min();
    int64_t _shownDronCharges = std::numeric_limits<int64_t>::min();
    int64_t _shownUltyCharges = std::numeric_limits<int64_t>::min();
    int _rebuilds = 0;
};
