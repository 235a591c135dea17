# Sources of the audio area.
target_sources(engine PRIVATE
)
