// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFlags.h"

#include "Code/Ads/HouseAdvertising.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <string>

// Registers the game's flags on a command line, each with its help text and a handler. Most
// handlers write through _quick into the caller's settings or set the built-in player's two
// fields, while those for tracing and advertisement failures change state held elsewhere. The
// handlers that capture this need the GameFlags object alive for as long as the line may call
// them. A value handler refuses its value by returning false with a message in error.
void GameFlags::AddTo(engine::CommandLine& line) {
    line.AddSwitch("--start", "start the run at once, as from the menu", [this] { _quick.start = true; });
    line.AddValue(
        "--arches", "N", "start the run at once, as if N arches (0 to 100) had been passed",
        [this](const std::string& value, std::string& error) {
            int n = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character it cannot use, so "12x" gives n = 12 without
            // an error and only the end test refuses it. An empty value or "+5" fails through ec.
            if (ec != std::errc{} || end != value.data() + value.size() || n < 0 || n > 100) {
                error = "--arches takes a whole number from 0 to 100, not \"" + value + "\"";
                return false;
            }
            _quick.arches = n;
            return true;
        },
        "--arches needs a number");
    line.AddSwitch("--apocalypse", "start the run with the world in its apocalypse look",
                   [this] { _quick.apocalypse = true; });
    line.AddSwitch("--no-start-dialog", "start the run without its opening dialog",
                   [this] { _quick.startDialog = false; });
    line.AddValue(
        "--at", "FRAME:ACTION", "do a scenario action at a frame (see docs/game.md)",
        [this](const std::string& value, std::string& error) {
            QuickStart::Action action;
            // The action is parsed into a local, so a refused value leaves the settings' list
            // untouched.
            if (!QuickStart::ParseAction(value, action, error)) return false;
            _quick.actions.push_back(action);
            return true;
        },
        "--at needs FRAME:ACTION");
    line.AddSwitch("--autoplay", "the built-in player plays, from the main menu on, saving nothing",
                   [this] { _autoplay = true; });
    line.AddSwitch("--autoplay-saves", "with --autoplay: its runs are saved like a person's",
                   [this] { _keepSaves = true; });
    line.AddSwitch("--trace-game", "log the run as a story: states, blows, rewards, pools, portals",
                   [] { GameTrace::enabled() = true; });
    line.AddValue(
        "--ads-fail", "WHAT", "the house advertisements fail to init, load or show",
        [](const std::string& value, std::string& error) {
            return HouseAdvertising::ParseFailure(value, HouseAdvertising::failures(), error);
        },
        "--ads-fail needs init, load or show");
    // The pairing depends on both flags, which may be typed in either order, so it is tested here
    // and not in the handler of --autoplay-saves, where _autoplay might not be set yet.
    line.AddCheck([this](std::string& error) {
        if (_keepSaves && !_autoplay) {
            error = "--autoplay-saves goes with --autoplay";
            return false;
        }
        return true;
    });
}
