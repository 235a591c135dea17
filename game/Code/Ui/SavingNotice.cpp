// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/SavingNotice.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "engine/platform/PreferenceStore.h"

void SavingNotice::OnEnable() {
    engine::GameObject* shown = notice.Get();
    if (!shown) return;
    const engine::PreferenceStore* store = engine().GetService<engine::PreferenceStore>();
    const bool unsaved = store && !store->savesToFile();
    // Once a launch: a restarted game builds a new menu, and the player has been told already.
    const bool tell = unsaved && !Data::toldSavingIsOff;
    shown->SetActive(tell);
    if (!tell) return;
    Data::toldSavingIsOff = true;
    // Another copy's saves are not this computer's fault: the player only needs to close one.
    const bool inUse = store->usedElsewhere();
    if (engine::ui::Text* words = text.Get()) words->SetTranslated(inUse ? kInUseText : kText);
    GameTrace::Line("the main menu says progress will not be kept",
                    inUse ? ": another copy of the game is running" : "");
}
