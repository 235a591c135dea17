# Sources of the anim area.
target_sources(engine PRIVATE
)
