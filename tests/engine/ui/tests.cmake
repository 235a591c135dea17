# Tests of the engine's ui area.
target_sources(engine_tests PRIVATE
  engine/ui/LayoutTest.cpp
  engine/ui/NavigationTest.cpp
  engine/ui/PointerRoutingTest.cpp
  engine/ui/TextTest.cpp
  engine/ui/WidgetSceneTest.cpp
  engine/ui/WidgetsTest.cpp
)
