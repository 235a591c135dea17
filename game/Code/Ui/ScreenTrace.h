// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/GameTrace.h"
#include "engine/core/Core.h"

// Tells the game's story which screen comes and goes, whichever operation or key showed it.
class ScreenTrace final : public engine::Component {
protected:
    void OnEnable() override { GameTrace::Line("screen ", gameObject().name(), " shown"); }
    void OnDisable() override { GameTrace::Line("screen ", gameObject().name(), " hidden"); }
};
