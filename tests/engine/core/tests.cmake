# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's core area.
target_sources(engine_tests PRIVATE
  engine/core/CurrentEngineTest.cpp
  engine/core/DestructionTest.cpp
  engine/core/FileLimitTest.cpp
  engine/core/HandleAndRotationTest.cpp
  engine/core/LifecycleTest.cpp
  engine/core/OutputFileTest.cpp
  engine/core/RoutineTest.cpp
  engine/core/SceneQueriesTest.cpp
)

# Taking from and returning to a pool, copies joining in play and the first message to a
# type must not allocate. Counting allocations means
# replacing the global allocator, so this test has a program of its own; the
# sanitizers bring their own allocator, so it is left out of their build.
if(NOT LL_SANITIZE)
  add_executable(engine_core_alloc_tests engine/core/alloc/PoolAllocationTest.cpp)
  ll_configure_target(engine_core_alloc_tests)
  target_include_directories(engine_core_alloc_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The counting allocator hands out malloc'd memory through operator new, which
  # GCC takes for a mismatch when it is freed.
  target_compile_options(engine_core_alloc_tests PRIVATE -Wno-mismatched-new-delete)
  target_link_libraries(engine_core_alloc_tests PRIVATE engine GTest::gtest GTest::gtest_main)
  gtest_discover_tests(engine_core_alloc_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endif()
