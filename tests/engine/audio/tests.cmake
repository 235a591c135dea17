# Tests of the engine's audio area.
target_sources(engine_tests PRIVATE
)
