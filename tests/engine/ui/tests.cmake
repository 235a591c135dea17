# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's ui area.
target_sources(engine_tests PRIVATE
  engine/ui/CatalogueTest.cpp
  engine/ui/LayoutTest.cpp
  engine/ui/NavigationTest.cpp
  engine/ui/PointerRoutingTest.cpp
  engine/ui/ScriptedControlTest.cpp
  engine/ui/TextRunsTest.cpp
  engine/ui/TextTest.cpp
  engine/ui/WidgetSceneTest.cpp
  engine/ui/WidgetsTest.cpp
)

# Working the menus by keys and pads must not allocate. Counting allocations means
# replacing the global allocator, so this test has a program of its own; the
# sanitizers bring their own allocator, so it is left out of their build.
if(NOT LL_SANITIZE)
  add_executable(engine_ui_alloc_tests engine/ui/alloc/NavigationAllocationTest.cpp)
  ll_configure_target(engine_ui_alloc_tests)
  target_include_directories(engine_ui_alloc_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The counting allocator hands out malloc'd memory through operator new, which
  # GCC takes for a mismatch when it is freed.
  target_compile_options(engine_ui_alloc_tests PRIVATE -Wno-mismatched-new-delete)
  target_link_libraries(engine_ui_alloc_tests PRIVATE engine GTest::gtest GTest::gtest_main)
  gtest_discover_tests(engine_ui_alloc_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endif()
