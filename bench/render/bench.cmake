# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the render area.
target_sources(engine_bench PRIVATE
  render/PictureReadBackBench.cpp
  render/SpriteDrawBench.cpp
)
