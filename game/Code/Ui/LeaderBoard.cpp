// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/LeaderBoard.h"

#include "Code/Ui/PlayerName.h"
#include "Code/World/Data.h"

#include <algorithm>
#include <charconv>

namespace {
void Show(engine::Handle<engine::ui::Text>& label, std::string_view text) {
    if (engine::ui::Text* t = label.Get()) t->SetText(text);
}
} // namespace

void LeaderBoard::Fill() {
    // Only complete pairs are shown, should a damaged file have left the lists uneven.
    const size_t entries = std::min(Data::leaderBoard.size(), Data::leaderName.size());
    const size_t rows = std::max(names.size(), scores.size());
    for (size_t i = 0; i < rows; ++i) {
        engine::Handle<engine::ui::Text> none;
        engine::Handle<engine::ui::Text>& name = i < names.size() ? names[i] : none;
        engine::Handle<engine::ui::Text>& score = i < scores.size() ? scores[i] : none;
        if (i >= entries) {
            Show(name, {});
            Show(score, {});
            continue;
        }
        // A name from an edited file obeys the same rules as a typed one, so it fits its row.
        Show(name, PlayerName::Clean(Data::leaderName[i]));
        char buffer[16];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, Data::leaderBoard[i]);
        Show(score, error == std::errc{} ? std::string_view(buffer, static_cast<size_t>(end - buffer))
                                         : std::string_view{});
    }
}
