# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the game.
target_sources(game_tests PRIVATE
  game/Abstractions/UnitBodyTest.cpp
  game/Ads/AdButtonsTest.cpp
  game/Ads/HouseAdvertisingTest.cpp
  game/Ads/InterstitialAdTest.cpp
  game/Arena/NecroSkeletonTest.cpp
  game/Arena/SkeletonPicturesTest.cpp
  game/Arena/SkeletonTest.cpp
  game/Arena/NecromantFightTest.cpp
  game/Arena/FinalPhaseFightTest.cpp
  game/Arena/NecromantStatesTest.cpp
  game/Arena/ArenaTest.cpp
  game/Arena/DamageRelayTest.cpp
  game/Arena/DisplacerTest.cpp
  game/Autoplay/AttractDemoTest.cpp
  game/AuthoredFileLimitTest.cpp
  game/Enemies/SuccubTest.cpp
  game/EventBusTest.cpp
  game/GameLayersTest.cpp
  game/ProjectileDataTest.cpp
  game/SavedSettingsTest.cpp
  game/Autoplay/QuickStartTest.cpp
  game/Scene/WindUpTest.cpp
  game/SceneServiceTest.cpp
  game/Shop/ShopTest.cpp
  game/ShippedArtTest.cpp
  game/Camera/CameraEffectTest.cpp
  game/Camera/CameraFollowPointTest.cpp
  game/Camera/RunViewTest.cpp
  game/Camera/FadeScreenTest.cpp
  game/Camera/FlashScriptTest.cpp
  game/Dialog/DialogTest.cpp
  game/Dialog/TextServiceTest.cpp
  game/Enemies/CyborgTest.cpp
  game/Enemies/MinotaurTest.cpp
  game/Player/CombatTest.cpp
  game/Player/HurtTest.cpp
  game/Player/HurtWindowTest.cpp
  game/Player/PlayerPressesTest.cpp
  game/Player/PlayerTest.cpp
  game/Sound/BlowSoundTest.cpp
  game/Sound/CueTest.cpp
  game/Sound/SceneSoundTest.cpp
  game/Sound/ZoneTest.cpp
  game/StateMachineTest.cpp
  game/Ui/CanvasStaticJoystickTest.cpp
  game/Ui/ControlBindingsTest.cpp
  game/Ui/DeviceHintsTest.cpp
  game/Ui/HitPointsDisplayTest.cpp
  game/Ui/LanguageChoiceTest.cpp
  game/Ui/LeaderboardTest.cpp
  game/Ui/MenuControlerTest.cpp
  game/Ui/NameFormTest.cpp
  game/Ui/OptionsInTheSceneTest.cpp
  game/Ui/SavingNoticeTest.cpp
  game/Ui/SettingsTest.cpp
  game/Ui/SettingsInTheSceneTest.cpp
  game/Ui/TranslationsTest.cpp
  game/Ui/TutorialTest.cpp
  game/Ui/ScreenKitNavigationTest.cpp
  game/Ui/ScreensTest.cpp
  game/Ui/UiPanelControlerTest.cpp
  game/World/DecorTest.cpp
  game/World/LevelGeneratorTest.cpp
  game/World/PitClearingTest.cpp
  game/World/PoolTest.cpp
  game/World/RunControllerTest.cpp
  game/World/ScrollingTest.cpp
  game/World/SkinTest.cpp
  game/World/StreetSoakTest.cpp
)

# The running street must not allocate. Counting allocations means replacing the global
# allocator, so this test has a program of its own, left out of the sanitizers' build.
if(NOT LL_SANITIZE)
  add_executable(game_alloc_tests game/alloc/StreetAllocationTest.cpp)
  ll_configure_target(game_alloc_tests)
  target_include_directories(game_alloc_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(game_alloc_tests PRIVATE -Wno-mismatched-new-delete)
  target_link_libraries(game_alloc_tests PRIVATE game GTest::gtest GTest::gtest_main)
  target_compile_definitions(game_alloc_tests PRIVATE LL_TEST_ASSET_DIR="${LL_ASSET_DIR}")
  gtest_discover_tests(game_alloc_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endif()

if(LL_SANITIZE)
  target_compile_definitions(game_tests PRIVATE LL_SANITIZED_BUILD)
endif()
