# Benchmarks of the physics area.
target_sources(engine_bench PRIVATE
  physics/StreetBench.cpp
)
