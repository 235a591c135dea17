#include "Code/Ui/SettigsControler.h"

#include "Code/Ui/LeaderTable.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/PlayerName.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/core/Log.h"

void SettigsControler::OnCreateService() {
    if (engine::ui::InputField* field = nameField.Get()) field->characterLimit = PlayerName::kMostCharacters;
    if (GuiPointerListener* button = leaderBoard.Get()) {
        _leaderBoardClick =
            button->OnClick.Add([this](const engine::ui::PointerEventData&) { OpenLeaderBoard(); });
    }
}

void SettigsControler::OnDestroyService() {
    if (GuiPointerListener* button = leaderBoard.Get()) button->OnClick.Remove(_leaderBoardClick);
    _leaderBoardClick = 0;
}

void SettigsControler::DescribeMessages(engine::MessageTable& table) {
    SceneService<SettigsControler>::DescribeMessages(table);
    table.Add("ApplyScore", &SettigsControler::ApplyScore);
    table.Add("ExitForm", &SettigsControler::ExitForm);
    table.Add("OpenLeaderBoard", &SettigsControler::OpenLeaderBoard);
}

void SettigsControler::ApplyScore() {
    engine::ui::InputField* field = nameField.Get();
    const std::string name = PlayerName::Clean(field ? field->text() : std::string());
    if (name.empty()) {
        AskForTheNameAgain();
        return;
    }
    const Game* game = SceneService<Game>::Get(false);
    SaveScore(game->score, name);
    if (MenuControler* menus = SceneService<MenuControler>::Get(false)) {
        if (engine::GameObject* form = menus->nameForm.Get()) form->SetActive(false);
    }
    engine().LoadScene(0);
}

void SettigsControler::AskForTheNameAgain() {
    engine::Log::Warning("The name typed for the leaderboard is blank; the form asks again");
    if (engine::ui::Text* warning = nameWarning.Get()) {
        warning->SetText(kBlankNameWarning);
        warning->gameObject().SetActive(true);
    }
    if (engine::ui::InputField* field = nameField.Get()) {
        field->SetText({});
        field->Focus();
    }
}

void SettigsControler::ExitForm() {
    engine().LoadScene(0);
}

bool SettigsControler::SaveScore(int value, const std::string& name) {
    std::string entered = PlayerName::Clean(name);
    if (entered.empty()) return false;
    return LeaderTable::Insert(Data::leaderBoard, Data::leaderName, value, std::move(entered));
}

void SettigsControler::OpenLeaderBoard() {
    if (MenuControler* menus = SceneService<MenuControler>::Get(false)) {
        if (engine::GameObject* screen = menus->leaderBoard.Get()) screen->SetActive(true);
    }
    if (LeaderBoard* table = board.Get()) table->Fill();
}
