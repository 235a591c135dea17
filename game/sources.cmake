# Sources of the game.
target_sources(game PRIVATE
  Code/Data/ProjectileData.cpp
  Code/Utilits/EventBus.cpp
  Code/Ui/CanvasStaticJoystick.cpp
  Code/Ui/DesktopControls.cpp
  Code/Ui/GuiPointerListener.cpp
  Code/Ui/InputManager.cpp
  Code/Ui/UiPanelControler.cpp
  Code/World/Data.cpp
  Code/World/Game.cpp
  Code/World/SaveLoadSettings.cpp
  Scene/ArtShowcase.cpp
  Scene/GameLayers.cpp
  Scene/GameScene.cpp
)
