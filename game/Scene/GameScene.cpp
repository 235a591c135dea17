#include "Scene/GameScene.h"

#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "Scene/ArtShowcase.h"
#include "Scene/GameLayers.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"

void GameScene::Build(engine::Scene& scene) {
    engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<SaveLoadSettings>();
    engine::GameObject& game = scene.CreateObject("Game");
    game.AddComponent<Game>();
    ArtShowcase::Build(scene);
}

int GameScene::Register(engine::Engine& engine) {
    GameLayers::Apply(engine.layers());
    GameLayers::ApplyCollisions(engine.AddSystem<engine::PhysicsWorld>().startingCollisions());
    return engine.AddScene(&GameScene::Build);
}
