# Tests of the engine's physics area.
target_sources(engine_tests PRIVATE
  engine/physics/BadInputTest.cpp
  engine/physics/LayerCollisionTest.cpp
  engine/physics/LifetimeTest.cpp
  engine/physics/QueryTest.cpp
  engine/physics/RigidbodyTest.cpp
  engine/physics/TriggerTest.cpp
)
