# Sources of the game.
target_sources(game PRIVATE
  Code/Utilits/EventBus.cpp
  Code/World/Data.cpp
  Code/World/Game.cpp
  Code/World/SaveLoadSettings.cpp
  Scene/GameLayers.cpp
  Scene/GameScene.cpp
)
