/*
 * Builds the hidden form that asks for a player's name after a high score: the score, a name
 * field, a warning line and two buttons. The field and the warning go out through Built, so the
 * code that handles the messages can read one and show the other.
 */
#include "Code/Ui/PlayerName.h"
#include "Code/Ui/ScoreScript.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void Screens::NameForm(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services,
                       Built& out) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "NameForm", 0.7f);
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "New high score!", {1300, 800});
    ScreenKit::Picture(s, window, "Star", "Images/Ui/Screens/IconStar", {-330, -160}, {96, 96});
    ScreenKit::Picture(s, window, "Star2", "Images/Ui/Screens/IconStar", {330, -160}, {96, 96});
    auto& score = ScreenKit::Label(s, window, "Score", "", {0, -160}, {520, 110}, 80);
    score.color = ScreenKit::kGold;
    score.gameObject().AddComponent<ScoreScript>();

    out.nameField = &ScreenKit::Field(s, window, "nameField", "Your name", {0, -10});
    // The limit comes from PlayerName, so the field and the code that uses that constant agree on
    // the length.
    out.nameField->characterLimit = PlayerName::kMostCharacters;
    out.nameWarning = &ScreenKit::Label(s, window, "nameWarning", SettigsControler::kBlankNameWarning,
                                        {0, 110}, {1200, 70}, 48);
    out.nameWarning->color = ScreenKit::kWarning;
    out.nameWarning->gameObject().SetActive(false);

    // This also makes Skip the screen's back button, so no SetBack is needed here.
    ScreenKit::ConfirmAndBack(s, window, screen, services, "Confirm", "ApplyScore", "Skip", "ExitForm", 285);
    ScreenKit::SetFirst(screen, *out.nameField);
    screen.SetActive(false);
    out.nameForm = &screen;
}
