// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/QuickStart.h"
#include "GameFlags.h"
#include "Scene/GameScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/CommandLine.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    engine::AppOptions options;
    engine::CommandLine line("laserline");
    line.AddEngineFlags(options);
    GameFlags gameFlags(QuickStart::settings());
    gameFlags.AddTo(line);
    std::string error;
    if (!line.Read(argc, argv, error)) {
        std::cerr << "laserline: " << error << "\n" << line.Usage();
        return 2;
    }
    if (options.help) {
        std::cout << line.Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "laserline " << LL_VERSION << "\n";
        return 0;
    }
    if (gameFlags.autoplay()) AutoPlaySession::PlayFromCommandLine(gameFlags.keepSaves());
    // An installed game reads the data installed with it, wherever its prefix is; the developer's
    // build, which has none beside it, reads the source tree's.
    if (options.assetDir.empty())
        options.assetDir = engine::AssetFolder::Find(engine::AssetFolder::ExecutableFolder(),
                                                     LL_INSTALLED_ASSET_DIR, LL_DEFAULT_ASSET_DIR)
                               .string();
    engine::GameDescription game{
        "Laserline", "Laserline", [](engine::Engine& e) { GameScene::Register(e); }, {}};
    // The folders every screen draws from and the bank the others hang from.
    game.requiredAssets = {"Resources/Animators/", "Resources/Dialogs/", "Resources/Images/",
                           "Resources/Shop/",      "Resources/Sprites/", "Sounds/Master.json"};
    return engine::Application(options, game).Run();
}
