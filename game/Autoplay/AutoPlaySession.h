// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace engine {
class Engine;
class PreferenceStore;
} // namespace engine

// Whether the built-in player plays, for the whole process: from the command line
// (`--autoplay`) or as the main menu's attract demo. It outlives the scenes it plays in, and
// holds the player's own preference store aside while a run on a throwaway copy goes on, so no
// coin, score or setting the built-in player makes is ever saved.
class AutoPlaySession final {
public:
    enum class Mode { Off, CommandLine, Demo };

    static Mode mode();
    static bool playing() { return mode() != Mode::Off; }
    // `--autoplay`; with `keepSaves` its runs are saved like a person's.
    static void PlayFromCommandLine(bool keepSaves);

    // Called first when the game's scene is built: swaps a throwaway copy of the store in while
    // the built-in player plays on one, and puts the player's own store back once it has stopped.
    // Built after the old scene's teardown, so that teardown's save goes to the store it played on.
    static void PrepareStore(engine::Engine& engine);

    // The demo starts and ends as Restart does: by loading the game's scene again.
    static void BeginDemo(engine::Engine& engine);
    static void EndDemo(engine::Engine& engine);

    // Back to a fresh launch between test cases.
    static void ResetForTests();

private:
    struct State {
        Mode mode = Mode::Off;
        bool keepSaves = false;
        std::shared_ptr<engine::PreferenceStore> kept;
    };
    static State& state();
};
