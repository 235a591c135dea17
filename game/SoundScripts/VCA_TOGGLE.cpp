// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/VCA_TOGGLE.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Toggle.h"

void VCA_TOGGLE::OnFirstFrame() {
    FindVca();
    toggle = GetComponent<engine::ui::Toggle>();
}

void VCA_TOGGLE::FindVca() {
    // Looked up once: an unknown name warns once and stays silent, however often it is switched.
    if (_looked) return;
    _looked = true;
    if (auto* audio = engine().GetSystem<engine::AudioSystem>()) {
        Vcacontrollertoggle = audio->GetVca("vca:/" + VcatoggleName);
    }
}

void VCA_TOGGLE::SetToggle() {
    if (const engine::ui::Toggle* t = toggle.Get()) SetOn(t->isOn());
}

void VCA_TOGGLE::SetOn(bool on) {
    FindVca();
    if (Vcacontrollertoggle.isValid()) Vcacontrollertoggle.SetVolume(on ? 1.0f : 0.0f);
}

void VCA_TOGGLE::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("SetToggle", &VCA_TOGGLE::SetToggle);
}
