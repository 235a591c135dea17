#pragma once
#include "engine/core/Core.h"

// The main menu's word to the player that what they do will not be kept, when the preference
// file cannot be written (a folder that cannot be written, a full disk, a path that is not a
// file): shown the first time the main menu shows in a launch, and not again.
class SavingNotice final : public engine::Component {
public:
    static constexpr const char* kText =
        "Your progress will not be kept: the game cannot save on this computer.";

    // The notice itself, hidden unless saving is off.
    engine::Handle<engine::GameObject> notice;

protected:
    void OnEnable() override;
};
