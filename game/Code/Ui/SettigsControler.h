#pragma once
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/LeaderBoard.h"
#include "Code/Utilits/PatternService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

// The settings screens' service. For now it holds the score's part: the name form that enters
// a run's score into the local leaderboard, and the leaderboard screen.
class SettigsControler final : public SceneService<SettigsControler> {
public:
    // The name typed on the name form; it takes at most PlayerName::kMostCharacters characters.
    engine::Handle<engine::ui::InputField> nameField;
    // Shown on the name form when the name typed is refused.
    engine::Handle<engine::ui::Text> nameWarning;
    // The button that opens the leaderboard screen.
    engine::Handle<GuiPointerListener> leaderBoard;
    // The leaderboard screen's table.
    engine::Handle<LeaderBoard> board;

    static constexpr const char* kBlankNameWarning = "Please type a name: spaces alone do not count";

    // The name form's confirm button: enters the run's score under the typed name and reloads
    // the first scene. A name of nothing but spaces is refused: the form says so and asks again.
    void ApplyScore();
    // The name form's other button: reloads the first scene and enters nothing.
    void ExitForm();
    // Enters a score into Data's table under a name obeying the name rules; false, and nothing
    // entered, for a score that does not qualify or a blank name. Nothing is written to the
    // store here: the run controller saves when the scene goes.
    bool SaveScore(int value, const std::string& name);
    // Shows the leaderboard screen, filled from Data's table.
    void OpenLeaderBoard();

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;

private:
    void AskForTheNameAgain();
    int _leaderBoardClick = 0;
};
