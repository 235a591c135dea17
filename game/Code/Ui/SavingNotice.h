// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// The main menu's word to the player that what they do will not be kept, when the preference
// file cannot be written (a folder that cannot be written, a full disk, a path that is not a
// file of the game's) or another running copy of the game is using it: shown the first time the
// main menu shows in a launch, and not again.
class SavingNotice final : public engine::Component {
public:
    static constexpr const char* kText =
        engine::ui::Translatable("Your progress will not be kept: the game cannot save on this computer.");
    static constexpr const char* kInUseText =
        engine::ui::Translatable("Your progress will not be kept: another copy of the game is running.");

    // The notice itself, hidden unless saving is off, and its words.
    engine::Handle<engine::GameObject> notice;
    engine::Handle<engine::ui::Text> text;

protected:
    void OnEnable() override;
};
