// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/DeviceInUse.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Words that follow the hand in use (DeviceInUse): each label shows its text for that hand, and
// a key cap whose text for it is empty is hidden (a finger needs no key names). The texts are
// set when the object shows and when the hand changes, never built per frame.
class DeviceHints final : public engine::Component {
public:
    using Texts = std::array<std::string, DeviceInUse::kDevices>;

    engine::Handle<DeviceInUse> device;

    // `cap`, when given, shows only while the label has something to say.
    void Add(engine::ui::Text& label, Texts texts, engine::GameObject* cap = nullptr);
    // The hand whose words are shown (none before the object first showed).
    std::optional<DeviceInUse::Device> shown() const { return _shown; }

    struct Hint {
        engine::Handle<engine::ui::Text> label;
        Texts texts;
        engine::Handle<engine::GameObject> cap;
    };
    // Every label and the words it shows for each hand.
    const std::vector<Hint>& hints() const { return _hints; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Follow();
    std::vector<Hint> _hints;
    std::optional<DeviceInUse::Device> _shown;
};
