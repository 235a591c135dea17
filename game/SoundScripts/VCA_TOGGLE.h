// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/Vca.h"
#include "engine/core/Core.h"

#include <string>

namespace engine::ui {
class Toggle;
}

// A sound on/off switch of the settings: the VCA "vca:/" + VcatoggleName is full or silent.
// It is a VCA of its own beside the volume's, over the same buses, so the two multiply: the
// switch turned on again brings back the volume the slider shows, not full volume.
class VCA_TOGGLE final : public engine::Component {
public:
    std::string VcatoggleName;
    engine::Vca Vcacontrollertoggle;
    engine::Handle<engine::ui::Toggle> toggle;

    // The toggle's state onto the VCA.
    void SetToggle();
    // A state onto the VCA without the toggle: the settings put the saved switch on at launch,
    // before the toggle's screen was ever shown.
    void SetOn(bool on);
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;

private:
    void FindVca();
    bool _looked = false;
};
