// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/ScoreScript.h"

#include "Code/World/Game.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
// Wide enough for any padding a scene asks for and any 64-bit number.
constexpr size_t kBufferSize = 48;
} // namespace

std::string_view ScoreScript::Format(int64_t score, int width, char* buffer, size_t size) {
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, score);
    if (error != std::errc{}) return {};
    // The zeros go after a sign, should a score ever drop below zero.
    const size_t sign = score < 0 ? 1 : 0;
    const auto written = static_cast<size_t>(end - digits);
    const size_t padding =
        width > 0 && static_cast<size_t>(width) > written ? static_cast<size_t>(width) - written : 0;
    if (padding + written > size) return {};
    std::memcpy(buffer, digits, sign);
    std::fill_n(buffer + sign, padding, '0');
    std::memcpy(buffer + sign + padding, digits + sign, written - sign);
    return {buffer, padding + written};
}

void ScoreScript::OnCreate() {
    _game = SceneService<Game>::Get(false);
    _text = gameObject().GetComponent<engine::ui::Text>();
}

void ScoreScript::OnFrame() {
    const Game* game = _game.Get();
    engine::ui::Text* text = _text.Get();
    if (!game || !text) return;
    if (game->score == _shown && scoreLong == _shownWidth) return;
    _shown = game->score;
    _shownWidth = scoreLong;
    ++_rebuilds;
    // A fixed buffer: the score changes most frames of a run, and a change must not allocate.
    char buffer[kBufferSize];
    text->SetText(
        Format(game->score, std::min(scoreLong, static_cast<int>(kBufferSize) - 24), buffer, sizeof buffer));
}
