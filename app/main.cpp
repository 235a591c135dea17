/*
 * Starts the game from the command line in two passes. The first takes out the flags the game
 * knows and writes them into state shared with the rest of the program, such as the quick-start
 * settings and the trace switch. The second gives what is left to the engine's parser, whose
 * options then build the application. A bad flag in either pass prints the error with both usage
 * texts and ends with code 2, while help and version end with 0.
 */
#include "Scene/GameScene.h"
#include "Code/Ads/HouseAdvertising.h"
#include "Code/Utilits/GameTrace.h"
#include "Scene/QuickStart.h"
#include "Scene/Auto/AutoPlaySession.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kGameUsage = "  --start               start the run at once, as from the menu\n"
                               "  --arches N            start the run at once, as if N arches (0 to 100) had been passed\n"
                               "  --apocalypse          start the run with the world in its apocalypse look\n"
                               "  --no-start-dialog     start the run without its opening dialog\n"
                               "  --at FRAME:ACTION     do a scenario action at a frame (see docs/game.md)\n"
                               "  --autoplay            the built-in player plays, from the main menu on, saving nothing\n"
                               "  --autoplay-saves      with --autoplay: its runs are saved like a person's\n"
                               "  --trace-game          log the run as a story: states, blows, rewards, pools, portals\n"
                               "  --ads-fail WHAT       the house advertisements fail to init, load or show\n";

// Takes the game's own flags out of the command line; the rest goes to the engine.
bool TakeGameFlags(std::vector<char*>& args, QuickStart::Settings& quick, std::string& error) {
    // Arguments not matched below collect here in their original order, including the program name
    // in args[0].
    std::vector<char*> rest;
    bool autoplay = false;
    bool keepSaves = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--apocalypse") {
            quick.apocalypse = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--autoplay-saves") {
            keepSaves = true;
        } else if (arg == "--start") {
            quick.start = true;
        } else if (arg == "--no-start-dialog") {
            quick.startDialog = false;
        } else if (arg == "--trace-game") {
            // The "=" in the prefix test keeps a longer flag that merely begins with "--at" from
            // being taken here; it falls through to the engine.
            GameTrace::enabled() = true;
        } else if (arg == "--at" || arg.rfind("--at=", 0) == 0) {
            std::string_view value;
            if (arg == "--at") {
                if (i + 1 >= args.size()) {
                    error = "--at needs FRAME:ACTION";
                    return false;
                }
                // Stepping i past the value keeps the loop from reading it again as a flag of its
                // own.
                value = args[++i];
            } else {
                // "--at=" is five characters long, so "--at=2:necromant-final" leaves
                // "2:necromant-final".
                value = arg.substr(5);
            }
            QuickStart::Action action;
            if (!QuickStart::ParseAction(value, action, error)) return false;
            // Repeated --at flags add up, whereas a repeated --arches keeps only the last number.
            quick.actions.push_back(action);
        } else if (arg == "--ads-fail" || arg.rfind("--ads-fail=", 0) == 0) {
            std::string_view value;
            if (arg == "--ads-fail") {
                // A following word that starts with "--" counts as a missing value, so "--ads-fail
                // --start" reports an error instead of swallowing --start.
                if (i + 1 >= args.size() || std::string_view(args[i + 1]).rfind("--", 0) == 0) {
                    error = "--ads-fail needs init, load or show";
                    return false;
                }
                value = args[++i];
            } else {
                value = arg.substr(11);
            }
            if (!HouseAdvertising::ParseFailure(value, HouseAdvertising::failures(), error)) return false;
        } else if (arg == "--arches" || arg.rfind("--arches=", 0) == 0) {
            std::string_view value;
            if (arg == "--arches") {
                if (i + 1 >= args.size()) {
                    error = "--arches needs a number";
                    return false;
                }
                value = args[++i];
            } else {
                value = arg.substr(9);
            }
            // Text with no leading number leaves n at -1, outside the accepted range.
            int n = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The end check refuses trailing characters: "12x" parses as 12 but stops at the x. An
            // empty value or one too big for an int sets ec, and 101 fails the range test.
            if (ec != std::errc{} || end != value.data() + value.size() || n < 0 || n > 100) {
                error = "--arches takes a whole number from 0 to 100, not \"" + std::string(value) + "\"";
                return false;
            }
            quick.arches = n;
        } else {
            rest.push_back(args[i]);
        }
    }
    // Checked after the loop so that the two autoplay flags may come in either order.
    if (keepSaves && !autoplay) {
        error = "--autoplay-saves goes with --autoplay";
        return false;
    }
    if (autoplay) AutoPlaySession::PlayFromCommandLine(keepSaves);
    // Replaced only on success; after a failure args still holds the full command line, though
    // settings from earlier flags stay written.
    args = std::move(rest);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string error;
    // Must come before the engine's parse, which reads the shortened args rather than argc and
    // argv.
    if (!TakeGameFlags(args, QuickStart::settings(), error)) {
        std::cerr << "laserline: " << error << "\n" << engine::CommandLine::Usage("laserline") << kGameUsage;
        return 2;
    }
    auto options = engine::CommandLine::Parse(static_cast<int>(args.size()), args.data(), error);
    if (!options) {
        std::cerr << "laserline: " << error << "\n" << engine::CommandLine::Usage("laserline") << kGameUsage;
        return 2;
    }
    // Reached only when both passes succeeded, so a malformed flag beside the help flag still ends
    // with code 2. Help wins if version is asked for too.
    if (options->help) {
        std::cout << engine::CommandLine::Usage("laserline") << kGameUsage;
        return 0;
    }
    if (options->version) {
        std::cout << "laserline " << LL_VERSION << "\n";
        return 0;
    }
    // An installed game reads the data installed with it, wherever its prefix is; the developer's
    // build, which has none beside it, reads the source tree's.
    if (options->assetDir.empty())
        options->assetDir = engine::AssetFolder::Find(engine::AssetFolder::ExecutableFolder(),
                                                      LL_INSTALLED_ASSET_DIR, LL_DEFAULT_ASSET_DIR)
                                .string();
    // Scene registration is handed over as a callback, since main has no engine of its own to
    // register with.
    engine::GameDescription game{"Laserline", "Laserline", [](engine::Engine& e) { GameScene::Register(e); }, {}};
    // The folders every screen draws from and the bank the others hang from.
    game.requiredAssets = {"Resources/Animators/", "Resources/Dialogs/", "Resources/Images/", "Resources/Shop/",
                           "Resources/Sprites/",   "Sounds/Master.json"};
    return engine::Application(*options, game).Run();
}
