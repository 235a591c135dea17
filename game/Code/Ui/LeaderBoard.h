// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <vector>

// The leaderboard screen's table: one name label and one score label per row, best row first.
// Filling it shows Data's table; rows past the table's end are empty.
class LeaderBoard final : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::Text>> names;
    std::vector<engine::Handle<engine::ui::Text>> scores;

    void Fill();
};
