// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// The name form's face, set each time it opens from the run's score: a score that enters the
// leaderboard is a new high score and the form asks for a name; one that does not enter (the
// end of the game opens the form whatever the score) is told so, with its score and why, and
// the form asks for nothing and only lets the player go on.
class NameForm final : public engine::Component {
public:
    static constexpr const char* kNewHighScore = engine::ui::Translatable("New high score!");
    static constexpr const char* kNotOnTheBoard =
        engine::ui::Translatable("Score %s: not on the leaderboard");
    static constexpr const char* kOnlyAboveZero =
        engine::ui::Translatable("Only a score above 0 enters the leaderboard.");
    static constexpr const char* kBoardIsFull =
        engine::ui::Translatable("The leaderboard is full: beat its lowest score, %s, to enter.");
    // The title that names the score is longer: at this size a score of ten digits still fits
    // the title bar.
    static constexpr int kLongTitleSize = 56;

    // The window's title.
    engine::Handle<engine::ui::Text> title;
    // Says why a score stays off the leaderboard, where the field would be.
    engine::Handle<engine::ui::Text> reason;
    // Shown only for a score that enters: the name field, its buttons, the stars.
    std::vector<engine::Handle<engine::GameObject>> whenEntering;
    // Shown only for a score that does not: the reason and the button that goes on.
    std::vector<engine::Handle<engine::GameObject>> whenNotEntering;

    // Words with the number they name, drawn in the player's language.
    struct Words {
        const char* english = "";
        std::string argument;
        // In English, with the number in its place.
        std::string English() const;
    };
    // The title for a score, entering the leaderboard or not.
    static Words Title(int32_t score, bool enters);
    static std::string TitleFor(int32_t score, bool enters) { return Title(score, enters).English(); }
    // Why a score does not enter a table of these scores.
    static Words Reason(const std::vector<int32_t>& scores, int32_t score);
    static std::string ReasonFor(const std::vector<int32_t>& scores, int32_t score) {
        return Reason(scores, score).English();
    }

protected:
    void OnEnable() override;

private:
    // The title's size as the screen made it, for the short title.
    int _titleSize = 0;
};
