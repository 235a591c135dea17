// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/MUSIC.h"

#include "Code/Sound/SoundStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"

void MUSIC::OnFirstFrame() {
    // Kept, never released: the one music instance of the scene.
    MainzoneMusic =
        SoundStart::Play(engine().GetSystem<engine::AudioSystem>(), "event:/MUSIC TEST", nullptr, true);
}

void MUSIC::SetGameState(float state) const {
    // Without a sound system the handle is empty and the call does nothing.
    if (MainzoneMusic.isValid()) MainzoneMusic.SetParameter("GameState", state);
}

void MUSIC::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SetGameState(1);
}
