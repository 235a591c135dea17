# Tests of the engine's render area.
target_sources(engine_tests PRIVATE
)
