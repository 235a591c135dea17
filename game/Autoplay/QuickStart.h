// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <cstdint>
#include <string>
#include <vector>

class Game;
class NecromantControler;
class PlayerControler;

// For looking at a run and for scenario tests, set from the command line: the run starts at
// once, optionally as if arches had been passed or with the world in its apocalypse look,
// and actions are done at given frames (`--at FRAME:ACTION`). A normal launch leaves it off.
//
// Actions: "start" (the run starts as from the menu), "blow" (an enemy's blow on the player),
// "ulty-charges=N", "drone-charges=N", "booster" (the jump booster), "shield" (one shield
// power), "resurrect" (the advertisement was watched), "item=Coin|Box|Scroll|ShieldPack" (one
// laid just ahead of the player), "arch" (as if an arch were passed), "cyborg" and
// "minotaur=1|2|3" (one from the "Mobs" pool, 6 units ahead; the minotaur of the street, the
// lower or the upper roofs), "dummy" (the same as "minotaur=1"), "skin=Man|Girl", "game-end" (as if the last
// portal were left), "succub" (one drawn from its pool at the placing point, as the street draws them),
// "arena" (the player through the boss portal as its passage leaves it, the Necromant's wait begun),
// "necromant-phase-two" (the Necromant starts its phase two), "necromant-final" (the player in
// the arena without waking the Necromant, which stands as phase two ends, on its platform behind
// its bones, and the arena's skeleton dead). A scene
// without the arena gets one built for the arena's actions,
// "boss-portal" (the street's portal shown 3 units ahead of the player), "necromant-dies"
// (the way out of the arena shown, as the Necromant's death shows it), "arena-phase-one" and
// "arena-phase-two" (the arena's events as the Necromant raises them), "autofight" (test only: the
// boss fight played through the player's own keys and stick, `AutoFighter`).
class QuickStart final : public engine::Component {
public:
    struct Action {
        uint64_t frame = 0;
        std::string what;
        // Done in this many frames in a row from `frame` ("FRAMExCOUNT:ACTION").
        uint64_t count = 1;
    };
    struct Settings {
        bool start = false;
        int arches = 0;
        bool apocalypse = false;
        // Off, the run starts without its opening dialog (scenarios timed from the start).
        bool startDialog = true;
        std::vector<Action> actions;
        // Set once the launch's scene has taken them: a restart of the game starts it as a player
        // would, without the command line's run or actions again.
        bool spent = false;
        bool any() const { return !spent && (start || arches > 0 || apocalypse || !actions.empty()); }
    };
    // The most frames one --at may repeat its action in (ten minutes of play).
    static constexpr uint64_t kMostRepeats = 36000;
    // Read when the scene is built; kept for the process, like the command line itself.
    static Settings& settings();
    // "FRAME:ACTION", or "FRAMExCOUNT:ACTION" for COUNT frames in a row; false (with the reason)
    // when it cannot be read.
    static bool ParseAction(std::string_view text, Action& out, std::string& error);

    Settings chosen;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Do(const std::string& what);
    // A run started from the command line starts past the main menu, with the control panel.
    static void StartRun(Game& game);
    NecromantControler* ArenaNecromant();
    void EnterArena(PlayerControler& player, bool wake);
    static void FinalPhase(NecromantControler& necromant);
    size_t _next = 0;
};
