// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/Vca.h"
#include "engine/core/Core.h"

#include <string>

namespace engine::ui {
class Slider;
}

// A volume slider of the settings: the VCA "vca:/" + VcaName follows it. Volumes are kept
// from 0 to 100, as the settings store them, and reach the VCA divided by 100.
class VCA_CONTROL final : public engine::Component {
public:
    std::string VcaName;
    engine::Vca Vcacontroller;
    engine::Handle<engine::ui::Slider> slider;

    // Also before the slider's screen was ever shown: the settings put the saved volume on at launch.
    void SetVolume(float volume);
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;

private:
    void FindVca();
    bool _looked = false;
};
