# Tests of the game.
target_sources(game_tests PRIVATE
  game/EventBusTest.cpp
  game/GameLayersTest.cpp
  game/ProjectileDataTest.cpp
  game/SavedSettingsTest.cpp
  game/SceneServiceTest.cpp
  game/StateMachineTest.cpp
  game/Ui/CanvasStaticJoystickTest.cpp
  game/Ui/UiPanelControlerTest.cpp
  game/World/DecorTest.cpp
  game/World/LevelGeneratorTest.cpp
  game/World/PoolTest.cpp
  game/World/RunControllerTest.cpp
  game/World/ScrollingTest.cpp
  game/World/SkinTest.cpp
  game/World/StreetSoakTest.cpp
)
