// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/AutoPlaySession.h"

#include "engine/core/Core.h"
#include "engine/platform/PreferenceStore.h"

// Holds one process-wide play mode and makes the engine's preference store match it. Changing the
// mode swaps nothing by itself: the swap waits for the next PrepareStore call, so the mode must be
// set before that call.
AutoPlaySession::State& AutoPlaySession::state() {
    static State s;
    return s;
}

AutoPlaySession::Mode AutoPlaySession::mode() {
    return state().mode;
}

void AutoPlaySession::PlayFromCommandLine(bool keepSaves) {
    state().mode = Mode::CommandLine;
    state().keepSaves = keepSaves;
}

void AutoPlaySession::PrepareStore(engine::Engine& engine) {
    State& s = state();
    // Demo ignores keepSaves; a command-line run with keepSaves true yields false here and stays
    // on the player's store.
    const bool throwaway = s.mode == Mode::Demo || (s.mode == Mode::CommandLine && !s.keepSaves);
    // A non-null kept marks a swap already in effect, so a scene reloaded mid-play doesn't copy
    // the copy.
    if (throwaway && !s.kept) {
        std::shared_ptr<engine::PreferenceStore> own = engine.GetServiceShared<engine::PreferenceStore>();
        if (!own) return;
        // The player's store is kept whole, unsaved changes and all, for when the play ends.
        engine.SetService(own->ThrowawayCopy());
        s.kept = std::move(own);
        engine::Log::Info("Autoplay on a throwaway copy of the saved state");
    } else if (!throwaway && s.kept) {
        engine.SetService(s.kept);
        s.kept.reset();
        engine::Log::Info("Autoplay over: the saved state is the player's again");
    }
}

void AutoPlaySession::BeginDemo(engine::Engine& engine) {
    state().mode = Mode::Demo;
    engine::Log::Info("Attract demo starts");
    engine.LoadScene(0);
}

void AutoPlaySession::EndDemo(engine::Engine& engine) {
    // Set before the load, so that PrepareStore then takes its restoring branch.
    state().mode = Mode::Off;
    engine::Log::Info("Attract demo ends: back to the main menu");
    engine.LoadScene(0);
}

void AutoPlaySession::ResetForTests() {
    // Drops a kept store without handing it back to an engine.
    state() = State{};
}
