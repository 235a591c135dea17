# Tests of the engine's ui area.
target_sources(engine_tests PRIVATE
)
