// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// What the attract demo shows over its play, on a canvas above every other: that this is a
// demo, and how to leave it. It takes no pointer: any press, on it or anywhere, ends the demo.
class DemoLabel final {
public:
    DemoLabel() = delete;

    static constexpr int kSortOrder = 60;
    static constexpr const char* kTitle = engine::ui::Translatable("Demo");
    static constexpr const char* kHowToLeave = engine::ui::Translatable("Press any key or tap to play");

    static engine::GameObject& Build(engine::Scene& scene);
};
