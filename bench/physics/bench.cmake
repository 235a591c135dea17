# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the physics area.
target_sources(engine_bench PRIVATE
  physics/StreetBench.cpp
)
