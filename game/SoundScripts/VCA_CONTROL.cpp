// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/VCA_CONTROL.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"

#include <algorithm>

void VCA_CONTROL::OnFirstFrame() {
    FindVca();
    slider = GetComponent<engine::ui::Slider>();
}

void VCA_CONTROL::FindVca() {
    // Looked up once: an unknown name warns once and stays silent, however often the slider moves.
    if (_looked) return;
    _looked = true;
    if (auto* audio = engine().GetSystem<engine::AudioSystem>())
        Vcacontroller = audio->GetVca("vca:/" + VcaName);
}

void VCA_CONTROL::SetVolume(float volume) {
    FindVca();
    if (Vcacontroller.isValid()) Vcacontroller.SetVolume(std::clamp(volume / 100.0f, 0.0f, 1.0f));
}

void VCA_CONTROL::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("SetVolume", &VCA_CONTROL::SetVolume);
}
