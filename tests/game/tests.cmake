# Tests of the game.
target_sources(game_tests PRIVATE
  game/ProjectileDataTest.cpp
  game/SmokeTest.cpp
  game/Ui/CanvasStaticJoystickTest.cpp
  game/Ui/UiPanelControlerTest.cpp
)
