/*
 * Finds its VCA and the toggle on the same object, then answers the "SetToggle" message by setting
 * the volume to 1 or 0.
 */
#include "SoundScripts/VCA_TOGGLE.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Toggle.h"

void VCA_TOGGLE::OnFirstFrame() {
    if (auto* audio = engine().GetSystem<engine::AudioSystem>()) {
        Vcacontrollertoggle = audio->GetVca("vca:/" + VcatoggleName);
    }
    toggle = GetComponent<engine::ui::Toggle>();
}

void VCA_TOGGLE::SetToggle() {
    // The message carries no value, so the state is read from the toggle itself.
    const engine::ui::Toggle* t = toggle.Get();
    if (!t || !Vcacontrollertoggle.isValid()) return;
    Vcacontrollertoggle.SetVolume(t->isOn() ? 1.0f : 0.0f);
}

void VCA_TOGGLE::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("SetToggle", &VCA_TOGGLE::SetToggle);
}
