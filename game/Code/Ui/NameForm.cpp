// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/NameForm.h"

#include "Code/Ui/LeaderTable.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PatternService.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/core/Log.h"

#include <algorithm>

// Sets the form's face each time it is enabled. OnEnable asks LeaderTable once whether the score
// enters, and that answer picks the words, the title's size and the parts shown. Title and Reason
// keep the number apart from the English pattern, so the pattern can be translated whole; English
// joins them at the first %s.
std::string NameForm::Words::English() const {
    std::string out = english;
    const size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, argument);
    return out;
}

NameForm::Words NameForm::Title(int32_t score, bool enters) {
    if (enters) return {kNewHighScore, {}};
    return {kNotOnTheBoard, std::to_string(score)};
}

// Meant for a score Qualifies has refused: one above 0 then means a full board. With a lowest
// score of 80, a score of 80 is refused and told to beat 80.
NameForm::Words NameForm::Reason(const std::vector<int32_t>& scores, int32_t score) {
    if (score <= 0 || scores.empty()) return {kOnlyAboveZero, {}};
    const int32_t lowest = *std::min_element(scores.begin(), scores.end());
    return {kBoardIsFull, std::to_string(lowest)};
}

void NameForm::OnEnable() {
    const Game* game = SceneService<Game>::Find();
    const int32_t score = game ? game->score : 0;
    const bool enters = LeaderTable::Qualifies(Data::leaderBoard, score);
    if (engine::ui::Text* t = title.Get()) {
        // Zero means not recorded yet. Recording once, before any shrinking, lets the short title
        // regain its full size.
        if (_titleSize == 0) _titleSize = t->fontSize();
        t->SetFontSize(enters ? _titleSize : std::min(_titleSize, kLongTitleSize));
        const Words words = Title(score, enters);
        t->SetTranslated(words.english, words.argument);
    }
    if (engine::ui::Text* r = reason.Get()) {
        if (enters) {
            r->SetText({});
        } else {
            const Words words = Reason(Data::leaderBoard, score);
            r->SetTranslated(words.english, words.argument);
        }
    }
    for (const auto& part : whenEntering)
        if (engine::GameObject* o = part.Get()) o->SetActive(enters);
    for (const auto& part : whenNotEntering)
        if (engine::GameObject* o = part.Get()) o->SetActive(!enters);
    if (enters)
        GameTrace::Line("name form: new high score ", score);
    else
        GameTrace::Line("name form: score ", score, " does not enter the leaderboard");
}
