# Tests of the game.
target_sources(game_tests PRIVATE
  game/EventBusTest.cpp
  game/GameLayersTest.cpp
  game/ProjectileDataTest.cpp
  game/SavedSettingsTest.cpp
  game/SceneServiceTest.cpp
  game/ShippedArtTest.cpp
  game/StateMachineTest.cpp
  game/Ui/CanvasStaticJoystickTest.cpp
  game/Ui/UiPanelControlerTest.cpp
)
