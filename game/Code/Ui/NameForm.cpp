#include "Code/Ui/NameForm.h"

#include "Code/Ui/LeaderTable.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PatternService.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/core/Log.h"

#include <algorithm>

std::string NameForm::TitleFor(int32_t score, bool enters) {
    if (enters) return kNewHighScore;
    return engine::Log::Join("Score ", score, ": not on the leaderboard");
}

std::string NameForm::ReasonFor(const std::vector<int32_t>& scores, int32_t score) {
    if (score <= 0 || scores.empty()) return "Only a score above 0 enters the leaderboard.";
    const int32_t lowest = *std::min_element(scores.begin(), scores.end());
    return engine::Log::Join("The leaderboard is full: beat its lowest score, ", lowest, ", to enter.");
}

void NameForm::OnEnable() {
    const Game* game = SceneService<Game>::Find();
    const int32_t score = game ? game->score : 0;
    const bool enters = LeaderTable::Qualifies(Data::leaderBoard, score);
    if (engine::ui::Text* t = title.Get()) {
        if (_titleSize == 0) _titleSize = t->fontSize();
        t->SetFontSize(enters ? _titleSize : std::min(_titleSize, kLongTitleSize));
        t->SetText(TitleFor(score, enters));
    }
    if (engine::ui::Text* r = reason.Get()) r->SetText(enters ? std::string() : ReasonFor(Data::leaderBoard, score));
    for (const auto& part : whenEntering)
        if (engine::GameObject* o = part.Get()) o->SetActive(enters);
    for (const auto& part : whenNotEntering)
        if (engine::GameObject* o = part.Get()) o->SetActive(!enters);
    if (enters)
        GameTrace::Line("name form: new high score ", score);
    else
        GameTrace::Line("name form: score ", score, " does not enter the leaderboard");
}
