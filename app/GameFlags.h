// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Autoplay/QuickStart.h"

namespace engine {
class CommandLine;
}

// The game's own flags, added to the engine's in one table: for looking at a run, for scenario
// tests, the built-in player and the house advertisements' failures. The manual page is written
// from the same table (ManualPage.cpp).
class GameFlags final {
public:
    explicit GameFlags(QuickStart::Settings& quick) : _quick(quick) {}

    void AddTo(engine::CommandLine& line);

    // What the built-in player was asked to do, once the line is read.
    bool autoplay() const { return _autoplay; }
    bool keepSaves() const { return _keepSaves; }

private:
    QuickStart::Settings& _quick;
    bool _autoplay = false;
    bool _keepSaves = false;
};
