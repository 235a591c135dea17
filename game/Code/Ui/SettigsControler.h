// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/LeaderBoard.h"
#include "Code/Utilits/PatternService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

class Game;
class MenuControler;
class SaveLoadSettings;

// The settings screens' service: a working copy of the sound and skin settings, filled from
// Data into the audio and skin screens, applied and saved when the player confirms, and the
// player's skin. And the score's side: the name form that enters a run's score into the local
// leaderboard, and the leaderboard screen.
class SettigsControler final : public SceneService<SettigsControler> {
public:
    // The volumes run from 0 to 100 in whole steps, as they are stored.
    static constexpr float kMostPower = 100;

    // The audio screen's controls. The VCAs their VCA_CONTROL and VCA_TOGGLE move carry the
    // volumes for every sound and the music, the run's music source included: the settings put
    // the saved ones there when they register, before any sound plays.
    engine::Handle<engine::ui::Slider> soundSlider;
    engine::Handle<engine::ui::Slider> musicSlider;
    engine::Handle<engine::ui::Toggle> soundToggle;
    engine::Handle<engine::ui::Toggle> musicToggle;
    // The skin choice: one of the two, never both. The second is usable only once unlocked.
    engine::Handle<engine::ui::Toggle> ManSkinToggle;
    engine::Handle<engine::ui::Toggle> GirlSkinToggle;
    // The options screen's reduced motion box: shows Data::reducedMotion from registering on.
    engine::Handle<engine::ui::Toggle> reducedMotionToggle;

    float soundPower = 0;
    float musicPower = 0;
    bool soundOn = false;
    bool musicOn = false;
    bool ManSkinOn = false;
    bool GirlSkinOn = false;

    engine::Handle<SaveLoadSettings> _saveLoad;
    engine::Handle<MenuControler> _menuControler;
    engine::Handle<Game> _game;

    // Data into the working copy; the second skin's box usable exactly when it is unlocked.
    // Called whenever the settings change elsewhere (a purchase in the shop).
    void SetParam();
    // The working copy back into Data.
    void GetParam();
    // Data into the audio screen's sliders and boxes.
    void SetAudioUi();
    // The audio screen's apply button: its controls into the working copy, the volumes
    // applied, Data updated and saved.
    void SetAudioOptions();
    // The working copy's volumes onto the VCAs: when the service registers, on apply, and when
    // the audio screen closes, so what its controls tried and nobody applied stops playing.
    void ApplyVolumes();
    // Data into the skin screen's boxes.
    void SetSkinUi();
    // The skin screen's apply button: its boxes into the working copy, Data updated and saved,
    // the skin put on the player.
    void SetSkinOptions();
    // The reduced motion box's change (1 or 0): no camera shake or jolt and no full-screen flash
    // while on. Saved at once, as the box has no apply button.
    void SetReducedMotion(int on);

    // The name typed on the name form; it takes at most PlayerName::kMostCharacters characters.
    engine::Handle<engine::ui::InputField> nameField;
    // Shown on the name form when the name typed is refused.
    engine::Handle<engine::ui::Text> nameWarning;
    // The button that opens the leaderboard screen.
    engine::Handle<GuiPointerListener> leaderBoard;
    // The leaderboard screen's table.
    engine::Handle<LeaderBoard> board;

    static constexpr const char* kBlankNameWarning =
        engine::ui::Translatable("Please type a name: spaces alone do not count");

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
    ~SettigsControler() override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override;
    void OnFirstFrame() override;

private:
    void AskForTheNameAgain();
    void ApplySkin() const;
    void KeepOneSkin(engine::ui::Toggle& changed, engine::ui::Toggle* other, bool on);
    int _leaderBoardClick = 0;
    int _manSkinChange = 0;
    int _girlSkinChange = 0;
    bool _subscribed = false;
};
