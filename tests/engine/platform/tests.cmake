# Tests of the engine's platform area.
target_sources(engine_tests PRIVATE
)
