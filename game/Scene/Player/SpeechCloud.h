// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

// A unit's speech cloud: a small world-space panel with the bubble picture and a wrapped
// label, its tail's tip at the object's place just above the speaker. It starts hidden;
// the text service shows it while a line is spoken.
class SpeechCloud final {
public:
    // The panel's size in canvas units (a hundredth of a world unit each).
    static constexpr float kWidth = 400;
    static constexpr float kHeight = 170;
    // Where the tail's tip sits along the bottom edge (a fraction of the width).
    static constexpr float kTailAt = 0.25f;
    static constexpr int kFontSize = 30;
    // Among the canvases: over the world, under the heads-up display, the controls and the fades.
    static constexpr int kSortOrder = 5;

    // Builds the cloud under `speaker` and gives the speaker's unit its cloud and label.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& speaker, glm::vec3 at);
};
