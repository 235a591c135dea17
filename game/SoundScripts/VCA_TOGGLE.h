#pragma once
#include "engine/audio/Vca.h"
#include "engine/core/Core.h"

#include <string>

namespace engine::ui {
class Toggle;
}

// A sound on/off switch of the settings: the VCA "vca:/" + VcatoggleName is full or silent.
class VCA_TOGGLE final : public engine::Component {
public:
    std::string VcatoggleName;
    engine::Vca Vcacontrollertoggle;
    engine::Handle<engine::ui::Toggle> toggle;

    void SetToggle();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;
};
