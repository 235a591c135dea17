# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the audio area.
target_sources(engine_bench PRIVATE
  audio/MixerBench.cpp
  audio/SynthesisBench.cpp
)
