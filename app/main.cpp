#include "Scene/GameScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    auto options = engine::CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "laserline: " << error << "\n" << engine::CommandLine::Usage("laserline");
        return 2;
    }
    if (options->help) {
        std::cout << engine::CommandLine::Usage("laserline");
        return 0;
    }
    if (options->assetDir.empty()) options->assetDir = LL_DEFAULT_ASSET_DIR;
    engine::GameDescription game{"Laserline", "Laserline", [](engine::Engine& e) { GameScene::Register(e); }};
    return engine::Application(*options, game).Run();
}
