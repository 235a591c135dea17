// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string_view>

class Game;

// The run's score on the heads-up display: the number left-padded with zeros to scoreLong
// digits (1234 shows as 0001234); a longer number is shown whole.
class ScoreScript final : public engine::Component {
public:
    int scoreLong = 7;

    // The text the label shows for a score, written into `buffer`; empty when it does not fit.
    static std::string_view Format(int64_t score, int width, char* buffer, size_t size);

    // How often the label's text was rebuilt.
    int rebuilds() const { return _rebuilds; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Handle<Game> _game;
    engine::Handle<engine::ui::Text> _text;
    // What the label shows now, so it is rebuilt only when the score changes.
    int64_t _shown = -1;
    int _shownWidth = -1;
    int _rebuilds = 0;
};
