# Tests of the engine's physics area.
target_sources(engine_tests PRIVATE
  engine/physics/RigidbodyTest.cpp
)
