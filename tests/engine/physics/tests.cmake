# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's physics area.
target_sources(engine_tests PRIVATE
  engine/physics/BadInputTest.cpp
  engine/physics/LayerCollisionTest.cpp
  engine/physics/LifetimeTest.cpp
  engine/physics/QueryTest.cpp
  engine/physics/RigidbodyTest.cpp
  engine/physics/SyncTest.cpp
  engine/physics/TriggerTest.cpp
)

# Steady play must not allocate. Counting allocations means replacing the global
# allocator, so this test has a program of its own; the sanitizers bring their
# own allocator, so it is left out of their build.
if(NOT LL_SANITIZE)
  add_executable(engine_physics_alloc_tests engine/physics/alloc/SteadyAllocationTest.cpp)
  ll_configure_target(engine_physics_alloc_tests)
  target_include_directories(engine_physics_alloc_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The counting allocator hands out malloc'd memory through operator new, which
  # GCC takes for a mismatch when it is freed.
  target_compile_options(engine_physics_alloc_tests PRIVATE -Wno-mismatched-new-delete)
  target_link_libraries(engine_physics_alloc_tests PRIVATE engine GTest::gtest GTest::gtest_main)
  target_include_directories(engine_physics_alloc_tests PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  gtest_discover_tests(engine_physics_alloc_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endif()
