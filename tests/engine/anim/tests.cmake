# Tests of the engine's anim area.
target_sources(engine_tests PRIVATE
)
