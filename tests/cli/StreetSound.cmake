# SPDX-License-Identifier: GPL-3.0-or-later
# A seeded headless street run traced and recorded twice: the trace shows the laser's hum, the
# start zone's ambience and the music each started once, the scene's end stops what still
# sounds, and both recordings are the same sound, not silence and not clipped. Sound and music
# are switched on at full volume in the saved settings (a first launch has both off).
file(MAKE_DIRECTORY ${WORK})
foreach(run a b)
  file(REMOVE ${WORK}/sound-${run}.wav)
  file(WRITE ${WORK}/prefs-${run}.json [=[
{"format": "preferences", "version": 1,
 "values": {"SoundOn": {"int": 1}, "SoundPower": {"float": 100}, "MusicOn": {"int": 1}, "MusicPower": {"float": 100}}}
]=])
  execute_process(
    COMMAND ${LASERLINE} --headless --frames 1800 --seed 42 --fixed-dt 0.0166666667 --arches 3 --trace-audio
            --record-audio ${WORK}/sound-${run}.wav --prefs ${WORK}/prefs-${run}.json --log ${WORK}/log-${run}.txt
    RESULT_VARIABLE code OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "laserline run ${run} exited with ${code}")
  endif()
endforeach()
file(READ ${WORK}/log-a.txt log)
foreach(event "event:/Ambience/Ambience_zone_1/Laser" "event:/MUSIC TEST" "event:/Ambience/Ambience_zone_1/Ambienze background zone_1")
  string(REGEX MATCHALL "audio [0-9]+: start ${event} #" starts "${log}")
  list(LENGTH starts n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "\"${event}\" started ${n} times, not once:\n${log}")
  endif()
endforeach()
if(NOT log MATCHES "audio [0-9]+: scene unload stops [0-9]+ instances")
  message(FATAL_ERROR "The scene's end did not stop what still sounded:\n${log}")
endif()
if(NOT log MATCHES "Sound recorded to [^\n]*: 30\\.0 s, peak -[0-9.]+ dBFS")
  message(FATAL_ERROR "No recording of 30 s below full scale was reported:\n${log}")
endif()
if(log MATCHES "RMS -(1[2-9][0-9]|[4-9][0-9])\\.")
  message(FATAL_ERROR "The recording is all but silent:\n${log}")
endif()
file(SHA256 ${WORK}/sound-a.wav a)
file(SHA256 ${WORK}/sound-b.wav b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "The same seed and frame time recorded two different sounds")
endif()
