# Sources of the physics area.
target_sources(engine PRIVATE
)
