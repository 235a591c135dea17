#include "Code/Ui/MenuControler.h"

#include "Code/Ui/LeaderTable.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

void MenuControler::ResetGame() {
    Game* game = SceneService<Game>::Get(false);
    if (LeaderTable::Qualifies(Data::leaderBoard, game->score)) {
        game->OpenForm();
        return;
    }
    engine().LoadScene(0);
}

void MenuControler::DescribeMessages(engine::MessageTable& table) {
    SceneService<MenuControler>::DescribeMessages(table);
    table.Add("ResetGame", &MenuControler::ResetGame);
    table.Add("LeaderBoardClose", &MenuControler::LeaderBoardClose);
}
