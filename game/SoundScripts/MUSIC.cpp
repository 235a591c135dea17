#include "SoundScripts/MUSIC.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"

void MUSIC::OnFirstFrame() {
    if (auto* audio = engine().GetSystem<engine::AudioSystem>()) {
        MainzoneMusic = audio->CreateInstance("event:/MUSIC TEST");
        if (MainzoneMusic.isValid()) MainzoneMusic.Start();
    }
}

void MUSIC::SetGameState(float state) const {
    if (MainzoneMusic.isValid()) MainzoneMusic.SetParameter("GameState", state);
}

void MUSIC::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SetGameState(1);
}
