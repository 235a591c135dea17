# Sources of the ui area.
target_sources(engine PRIVATE
)
