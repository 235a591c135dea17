# Sources of the render area.
target_sources(engine PRIVATE
)
