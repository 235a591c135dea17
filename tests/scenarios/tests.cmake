# Scenarios of the real game: a script of inputs and a few actions at frames, read back as a story.
function(ll_scenario name)
  cmake_parse_arguments(S "" "FRAMES;SEED;INPUT" "EXTRA;EXPECT;REJECT" ${ARGN})
  if(NOT S_SEED)
    set(S_SEED 7)
  endif()
  set(input "")
  if(S_INPUT)
    set(input ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${S_INPUT})
  endif()
  add_test(NAME scenario_${name}
    COMMAND ${CMAKE_COMMAND} -DLASERLINE=$<TARGET_FILE:laserline> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scenario-${name}
            -DFRAMES=${S_FRAMES} -DSEED=${S_SEED} -DINPUT=${input} "-DEXTRA=${S_EXTRA}" "-DEXPECT=${S_EXPECT}"
            "-DREJECT=${S_REJECT}" -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/Scenario.cmake)
  set_tests_properties(scenario_${name} PROPERTIES TIMEOUT 120)
endfunction()

# Start, run right with the stick, leave the first arch: the world gets going and the laser comes in.
ll_scenario(first_arch FRAMES 900 INPUT run-to-the-arch.txt EXTRA --start
  EXPECT "run started" "Player state PlayerStateRun" "laser comes in" "speed up to 5, difficulty 2"
         "laser in place at x 4")

# Pick-ups laid ahead of the player: a coin, a box and a scroll, and the counters move.
ll_scenario(pick_ups FRAMES 400 INPUT step-forward.txt
  EXTRA --start --at 20:item=Coin --at 120:item=Box --at 220:item=Scroll
  EXPECT "reward coin x1 from Coin: coins 101, score 50" "reward drone charge x1 from Box: coins 101, score 50, drone charges 1"
         "reward scroll x1 from Scroll: coins 102, score 150")

# Killed by blows, resurrected with one hit point; then into the laser, a death that is final.
ll_scenario(death_and_resurrection FRAMES 1000 INPUT walk-into-the-laser.txt
  EXTRA --start --at 60:blow --at 70:blow --at 80:blow --at 200:resurrect --at 400:arch
  EXPECT "blow 6 on Player, hp 0" "Player state PlayerStateDeath" "AdvertisingWindow shown" "Dron state DroneStateRes"
         "resurrection" "Player state PlayerStateIdle" "blow 0 on Player" "Player state PlayerStateDeath"
         "DeadMenu shown"
  REJECT "Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player")

# Onto a roof with a jump, and down through it with the stick.
ll_scenario(roof FRAMES 400 INPUT roof-and-drop.txt EXTRA --start
  EXPECT "Player state PlayerStateJump" "landed at y 2\\.4" "drop through the roofs" "landed at y 0\\.0")

# A drone charge spent on a minotaur of the street, then a swing.
ll_scenario(drone_and_sword FRAMES 200 INPUT drone-and-sword.txt EXTRA --start --at 20:minotaur=1 --at 25:drone-charges=1
  EXPECT "Dron state DroneStateTargeting" "Dron state DroneStateShoot" "made DronLaser" "blow 4 on MinotaurFirstFlor"
         "Player state PlayerStateAttack" "return DronLaser to PlayerBoolets")

# The man's ultimate: a flash, the camera's shake and a wave through the target.
ll_scenario(wave_ultimate FRAMES 200 INPUT wave.txt EXTRA --start --at 20:minotaur=1 --at 30:ulty-charges=3
  EXPECT "Player state PlayerStateWaveAttack" "flash" "camera shake" "made Wave" "blow 5 on MinotaurFirstFlor"
         "Player state PlayerStateIdle")

# The girl's ultimate: the dragon form, which ends on its own with one hit point.
ll_scenario(dragon_ultimate FRAMES 1260 INPUT dragon.txt EXTRA --start --at 5:skin=Girl --at 30:ulty-charges=3
  EXPECT "Player state PlayerStateWaveAttack" "flash" "dragon form" "dragon form ends" "Player state PlayerStateIdle")

# A cyborg beyond the first arch, jumped while it sleeps, wakes a second after the arch, comes after
# the player and is cut by the sword; it goes back to its pool a second later.
ll_scenario(cyborg_wakes_and_is_cut FRAMES 420 INPUT cyborg-wakes-and-is-cut.txt EXTRA --start --at 240:cyborg
  EXPECT "take Cyborg from Mobs" "laser comes in" "cyborg wakes" "Cyborg state CyborgStateRun" "Player state PlayerStateAttack"
         "blow 3 on Cyborg, hp 0" "cyborg dies \\(sword\\)" "return Cyborg to Mobs"
  REJECT "blow 6 on Player")

# A minotaur's first shot is cut by the sword (and goes back to its pool), its second jumped: neither
# reaches the player before the third is thrown.
ll_scenario(minotaur_shots FRAMES 470 INPUT minotaur-shots.txt EXTRA --start --at 20:minotaur=1
  EXPECT "take MinotaurFirstFlor from Mobs" "MinotaurFirstFlor state MinotaurStateRangeAttack" "minotaur shoots"
         "Player state PlayerStateAttack" "MinotaurBoolet destroyed" "return MinotaurBoolet to MinotaurBoolets"
         "minotaur shoots" "Player state PlayerStateJump" "landed at y 0\\.0"
  REJECT "blow 6 on Player")
