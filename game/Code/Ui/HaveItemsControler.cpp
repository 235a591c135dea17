// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/HaveItemsControler.h"

#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <charconv>

namespace {

// Polls the player's belongings each frame and copies them to the shop's labels and boxes. Count
// and Check compare first and touch a widget only on a difference. The charges come from the Game
// looked up in OnCreate and keep their last text while it is gone; the rest comes from Data.
void Check(const engine::Handle<engine::ui::Toggle>& box, bool on) {
    engine::ui::Toggle* t = box.Get();
    if (t && t->isOn() != on) t->SetIsOnWithoutNotify(on);
}

} // namespace

void HaveItemsControler::OnCreate() {
    _game = SceneService<Game>::Get(false);
}

void HaveItemsControler::Count(const engine::Handle<engine::ui::Text>& label, int64_t value, int64_t& shown) {
    engine::ui::Text* text = label.Get();
    // The label is tested before shown is updated, so a value is not marked as shown without a
    // label to hold it.
    if (!text || value == shown) return;
    shown = value;
    ++_rebuilds;
    // A fixed buffer: a change must not build a string through the heap.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return;
    text->SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void HaveItemsControler::OnFrame() {
    Count(coins, Data::coins, _shownCoins);
    if (const Game* game = _game.Get()) {
        Count(dronCharge, game->dronChargeCount, _shownDronCharges);
        Count(ultyCharge, game->ultyChargeCount, _shownUltyCharges);
    }
    Check(shield, Data::shield);
    Check(autoTarget, Data::autoTarget);
    Check(jumpBooster, Data::jumpBooster);
}
