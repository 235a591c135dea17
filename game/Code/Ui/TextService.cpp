// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/TextService.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"

// Runs one dialog at a time as a routine, holding the run's pause for as long as it lasts.
// ShowText copies the dialog, resolves its two speakers, reports lines that cannot be shown and
// starts Play, which walks the order and ends in Finish. The routine, the speakers and the shown
// cloud are members, so a newer dialog can stop the old one and tidy up after it. The pause found
// at the start is kept until Finish puts it back.
void TextService::ShowText(const Dialog* dialog) {
    if (!dialog) return;
    if (!_game) _game = SceneService<Game>::Get(false);
    Game& game = *_game;
    if (_showing) {
        // The new dialog takes over the old one's pause: what the first found is put back, once.
        StopRoutine(_routine);
        // The stopped routine never reaches its own hiding of the cloud, so it is done here.
        HideShownCloud();
        GameTrace::Line("dialog ", _dialog.dialogName, " cut short");
    } else {
        // Read only when nothing is playing. During a dialog isPause is already true because of
        // that dialog, and reading it again would leave the run paused at the end.
        _pauseFound = game.isPause;
    }
    game.isPause = true;
    _showing = true;
    // Copied before the speakers are found, because each Speaker points at strings inside _dialog,
    // and after the old routine is stopped, because Play iterates over _dialog.order.
    _dialog = *dialog;
    FindSpeaker(_speakers[0], _dialog.firstActor, _dialog.firstActorWords, "first");
    FindSpeaker(_speakers[1], _dialog.secondActor, _dialog.secondActorWords, "second");
    std::array<int, 2> given{};
    for (int who : _dialog.order) {
        // An order of 1, 2, 1 gives counts of 2 and 1. Other numbers are not counted, just as Play
        // skips them.
        if (who == 1 || who == 2) ++given[static_cast<size_t>(who - 1)];
    }
    WarnAboutShortLines(_speakers[0], given[0], "first");
    WarnAboutShortLines(_speakers[1], given[1], "second");
    GameTrace::Line("dialog ", _dialog.dialogName, " starts");
    _routine = StartRoutine(Play());
    // A service switched off cannot play: the run must not stay held by a dialog that never runs.
    if (!_routine) Finish();
}

// Reached when Play runs out of lines or when the routine could not start. A dialog that is cut
// short does not come here, so the pause stays on for its successor.
void TextService::Finish() {
    _showing = false;
    if (Game* game = _game.Get()) {
        // A player who opened the pause menu meanwhile resumes with its Continue, not behind it.
        const engine::GameObject* pauseMenu = game->menu.Get();
        game->isPause = _pauseFound || (pauseMenu && pauseMenu->activeInHierarchy());
    }
    GameTrace::Line("dialog ", _dialog.dialogName, " ends");
}

void TextService::FindSpeaker(Speaker& speaker, const std::string& name,
                              const std::vector<std::string>& words, const char* which) {
    // Starting afresh puts `next` back to 0 and `present` to false; only the last branch sets it
    // true.
    speaker = Speaker{};
    // Set even for a speaker who is nobody, since WarnAboutShortLines reads the name through this
    // pointer.
    speaker.name = &name;
    speaker.words = &words;
    if (name == Dialog::kNoActor) return;
    const engine::GameObject* object = scene().Find(name);
    const AbstractUnit* unit = object ? object->GetComponent<AbstractUnit>() : nullptr;
    if (!object) {
        engine::Log::WarningF("Dialog ", _dialog.dialogName, ": no ", which, " speaker \"", name,
                              "\" in the scene; their lines are skipped");
    } else if (!unit) {
        engine::Log::WarningF("Dialog ", _dialog.dialogName, ": the ", which, " speaker \"", name,
                              "\" is not a unit; their lines are skipped");
    } else if (!unit->messegeCloud || !unit->messege) {
        engine::Log::WarningF("Dialog ", _dialog.dialogName, ": the ", which, " speaker \"", name,
                              "\" has no speech cloud; their lines are skipped");
    } else {
        speaker.cloud = unit->messegeCloud;
        speaker.label = unit->messege;
        speaker.present = true;
    }
}

// Needs FindSpeaker to have run. A named speaker who was not found gets no second warning here.
// With 2 lines and 3 turns, the third turn is the one reported.
void TextService::WarnAboutShortLines(const Speaker& speaker, int given, const char* which) {
    if (given == 0) return;
    if (*speaker.name == Dialog::kNoActor) {
        engine::Log::WarningF("Dialog ", _dialog.dialogName, ": the order gives ", given, " line(s) to the ",
                              which, " speaker, who is \"0\" (none); they are skipped");
    } else if (speaker.present && speaker.words->size() < static_cast<size_t>(given)) {
        engine::Log::WarningF("Dialog ", _dialog.dialogName, ": \"", *speaker.name, "\" has ",
                              speaker.words->size(), " line(s) but the order gives them ", given,
                              "; the rest are skipped");
    }
}

void TextService::HideShownCloud() {
    if (engine::GameObject* cloud = _shownCloud.Get()) cloud->SetActive(false);
    _shownCloud.Reset();
}

engine::Routine TextService::Play() {
    // The run stands still by its own flag, not by the clock: scaled seconds go on passing.
    co_await engine::WaitSeconds{static_cast<float>(_dialog.startingDelay)};
    for (int who : _dialog.order) {
        if (who != 1 && who != 2) continue;
        Speaker& speaker = _speakers[static_cast<size_t>(who - 1)];
        // Skipped turns move on before any wait, so they cost no time.
        if (!speaker.present || speaker.next >= speaker.words->size()) continue;
        // Looked up again on every turn, since objects may have been destroyed during the waits.
        engine::GameObject* cloud = speaker.cloud.Get();
        engine::ui::Text* label = speaker.label.Get();
        if (!cloud || !label) continue;
        const std::string& line = (*speaker.words)[speaker.next++];
        // Drawn in the player's language; the story keeps the authored line.
        label->SetTranslated(line);
        cloud->SetActive(true);
        // Remembered so that ShowText can hide the cloud if it stops this routine during the wait.
        _shownCloud = cloud;
        GameTrace::Line(*speaker.name, " says: ", line);
        co_await engine::WaitSeconds{kLineSeconds};
        HideShownCloud();
    }
    Finish();
}
