// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Utilits/PatternService.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

class Game;

// Plays authored dialogs in the speakers' speech clouds while the run stands still: the run
// is paused, the starting delay passes, each line of the order shows in its speaker's cloud
// for a second, then the run's pause is put back as the dialog found it.
class TextService final : public SceneService<TextService> {
public:
    static constexpr float kLineSeconds = 1.0f;

    // Plays a dialog (nothing for none). One asked for while another plays replaces it; the
    // pause is still put back once, as the first of them found it.
    void ShowText(const Dialog* dialog);
    bool isShowing() const { return _showing; }

protected:
    void OnCreateService() override {}
    void OnDestroyService() override {}

private:
    // One of the dialog's two speakers, found by name once per dialog.
    struct Speaker {
        const std::string* name = nullptr;
        const std::vector<std::string>* words = nullptr;
        engine::Handle<engine::GameObject> cloud;
        engine::Handle<engine::ui::Text> label;
        bool present = false;
        size_t next = 0;
    };

    void FindSpeaker(Speaker& speaker, const std::string& name, const std::vector<std::string>& words,
                     const char* which);
    void WarnAboutShortLines(const Speaker& speaker, int given, const char* which);
    void HideShownCloud();
    // Puts back the pause the dialog found.
    void Finish();
    engine::Routine Play();

    engine::Handle<Game> _game;
    Dialog _dialog;
    std::array<Speaker, 2> _speakers;
    engine::Handle<engine::GameObject> _shownCloud;
    engine::RoutineId _routine;
    bool _showing = false;
    bool _pauseFound = false;
};
