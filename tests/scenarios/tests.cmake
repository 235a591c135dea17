# SPDX-License-Identifier: GPL-3.0-or-later
# Scenarios of the real game: a script of inputs and a few actions at frames, read back as a story.
# Every frame takes DT seconds (1/60 unless given).
function(ll_scenario name)
  cmake_parse_arguments(S "" "FRAMES;SEED;DT;INPUT;PREFS;THEN_FRAMES;THEN_INPUT"
                        "EXTRA;EXPECT;REJECT;THEN_EXTRA;THEN_EXPECT;THEN_REJECT" ${ARGN})
  if(NOT S_SEED)
    set(S_SEED 7)
  endif()
  set(input "")
  if(S_INPUT)
    set(input ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${S_INPUT})
  endif()
  set(then_input "")
  if(S_THEN_INPUT)
    set(then_input ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${S_THEN_INPUT})
  endif()
  set(prefs "")
  if(S_PREFS)
    set(prefs ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${S_PREFS})
  endif()
  add_test(NAME scenario_${name}
    COMMAND ${CMAKE_COMMAND} -DLASERLINE=$<TARGET_FILE:laserline> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scenario-${name}
            -DFRAMES=${S_FRAMES} -DSEED=${S_SEED} -DDT=${S_DT} -DINPUT=${input} "-DEXTRA=${S_EXTRA}" "-DEXPECT=${S_EXPECT}"
            "-DREJECT=${S_REJECT}" -DPREFS=${prefs} -DTHEN_FRAMES=${S_THEN_FRAMES} -DTHEN_INPUT=${then_input}
            "-DTHEN_EXTRA=${S_THEN_EXTRA}" "-DTHEN_EXPECT=${S_THEN_EXPECT}" "-DTHEN_REJECT=${S_THEN_REJECT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/Scenario.cmake)
  set_tests_properties(scenario_${name} PROPERTIES TIMEOUT 120)
endfunction()

# The scripts say what they press: a control by its name, wherever the layout puts it. The
# command line's own scripts (tests/cli) are held to it too.
add_test(NAME scenarios_press_controls_by_name
  COMMAND ${CMAKE_COMMAND} "-DDIRS=${CMAKE_CURRENT_SOURCE_DIR}/scenarios;${CMAKE_CURRENT_SOURCE_DIR}/cli"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/ScenariosNameWhatTheyPress.cmake)

# Start, run right with the stick, leave the first arch: the world gets going and the laser comes in.
ll_scenario(first_arch FRAMES 900 INPUT run-to-the-arch.txt EXTRA --start --no-start-dialog
  EXPECT "run started" "Player state PlayerStateRun" "laser comes in" "speed up to 5, difficulty 2"
         "laser in place at x 4")

# Pick-ups laid ahead of the player: a coin, a box and a scroll, and the counters move.
ll_scenario(pick_ups FRAMES 400 INPUT step-forward.txt
  EXTRA --start --no-start-dialog --at 20:item=Coin --at 120:item=Box --at 220:item=Scroll
  EXPECT "reward coin x1 from Coin: coins 101, score 50" "reward drone charge x1 from Box: coins 101, score 50, drone charges 1"
         "reward scroll x1 from Scroll: coins 102, score 150")

# Killed by blows, resurrected with one hit point; then into the laser, a death that is final.
ll_scenario(death_and_resurrection FRAMES 1110 INPUT walk-into-the-laser.txt
  EXTRA --start --no-start-dialog --at 60:blow --at 125:blow --at 190:blow --at 310:resurrect --at 510:arch
  EXPECT "blow 6 on Player, hp 0" "Player state PlayerStateDeath" "AdvertisingWindow shown" "Dron state DroneStateRes"
         "resurrection" "Player state PlayerStateIdle" "blow 0 on Player" "Player state PlayerStateDeath"
         "DeadMenu shown"
  REJECT "Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player\n[^\n]*\n[^\n]*Hit unit Player")

# Each blow on the player shows at once: its sprite flashes red, the camera jolts, the hurt
# sound starts while it still stands (and the pads rumble), and the hearts beside the coins follow its hit points
# down to none and back to one with the resurrection. The killing blow has no hurt sound: the
# death's own cues tell it.
ll_scenario(a_blow_on_the_player_shows_and_sounds FRAMES 450
  EXTRA --start --no-start-dialog --trace-audio --at 60:blow --at 125:blow --at 190:blow --at 330:resurrect
  EXPECT "hearts shown: 3 of 3" "blow 6 on Player, hp 2" "hurt flash on Player" "camera jolt" "rumble for a blow"
         "start event:/PC/PC_PureDamage" "hearts shown: 2 of 3" "blow 6 on Player, hp 1" "hurt flash on Player"
         "start event:/PC/PC_PureDamage" "hearts shown: 1 of 3" "blow 6 on Player, hp 0" "hurt flash on Player"
         "Player state PlayerStateDeath" "hearts shown: 0 of 3" "resurrection" "hearts shown: 1 of 3"
  REJECT "hp 0\n[^\n]*hurt flash on Player\n[^\n]*camera jolt\n([^\n]*rumble for a blow\n)?[^\n]*create event:/PC/PC_PureDamage")

# Onto a roof with a jump, and down through it with the stick.
ll_scenario(roof FRAMES 400 INPUT roof-and-drop.txt EXTRA --start --no-start-dialog
  EXPECT "Player state PlayerStateJump" "landed at y 2\\.4" "drop through the roofs" "landed at y 0\\.0")

# The mouse alone plays: it drags the stick right and lets go (the stick stays), then clicks
# Jump over the street's first block and the pit after it, running all the way; a click on the
# stick stops the runner.
ll_scenario(mouse_runs_and_jumps FRAMES 830 INPUT mouse-run-and-jump.txt EXTRA --start --no-start-dialog
  EXPECT "Player state PlayerStateRun" "take ObstacleStreet from Obstacler" "game 600: Player state PlayerStateJump"
         "take PitLeftTile from PitLeft" "landed at y 0\\.0" "Player state PlayerStateRun"
         "game 750: Player state PlayerStateJump" "landed at y 0\\.0"
         "Player state PlayerStateRun" "game 810: Player state PlayerStateIdle"
  REJECT "Player state PlayerStateDeath")

# Every play button of every device in one frame: one action in it (a short duck, Squat coming
# first), then the jump and the drone's shot it kept, a frame apart; the ultimate, kept for the
# ground, goes unused in the air. With the pause among them, only the pause menu opens.
ll_scenario(every_button_at_once FRAMES 400 INPUT every-button.txt
  EXTRA --start --no-start-dialog --at 50:drone-charges=2 --at 50:ulty-charges=3
  EXPECT "game 100: Player state PlayerStateSquat" "game 10[0-9]: Player state PlayerStateIdle"
         "the kept jump press is taken" "Player state PlayerStateJump" "the kept drone press is taken"
         "Dron state DroneStateTargeting" "the kept ultimate press is dropped unused" "game 300: screen GameMenu shown"
  REJECT "game 100: Player state PlayerState(Jump|Attack|WaveAttack)" "Player state PlayerState(Attack|WaveAttack)"
         "game 3[0-9][0-9]: Player state")

# A thousand presses a second (six taps of Jump by a finger, of Space and of the pad's A in every
# frame) while another finger holds the stick: one jump, the runner running on, nothing kept for
# the landing, and Squat and the stick still answer after it.
ll_scenario(a_thousand_presses_a_second FRAMES 300 INPUT a-thousand-presses.txt EXTRA --start --no-start-dialog
  EXPECT "game 21: Player state PlayerStateRun" "game 100: Player state PlayerStateJump" "the kept jump press is dropped unused"
         "landed at y 0\\.0" "Player state PlayerStateRun" "game 200: Player state PlayerStateSquat"
         "game 20[0-9]: Player state PlayerStateIdle" "Player state PlayerStateRun" "game 260: Player state PlayerStateIdle"
  REJECT "game (10[1-9]|1[1-9][0-9]|2[0-9][0-9]): Player state PlayerStateJump" "kept jump press is taken")

# A finger, the keyboard and a pad at once: each holds the stick right and lets go in turn, and the
# runner runs until the last has let go; all three hold Squat, and it lasts until the last lets go.
ll_scenario(three_hands_at_once FRAMES 260 INPUT three-hands.txt EXTRA --start --no-start-dialog
  EXPECT "game 21: Player state PlayerStateRun" "game 120: Player state PlayerStateIdle"
         "game 150: Player state PlayerStateSquat" "game 22[0-9]: Player state PlayerStateIdle"
  REJECT "game ([2-9]|[1-9][0-9]|1[01][0-9]): Player state PlayerStateIdle"
         "game (1[5-9][0-9]|2[01][0-9]): Player state PlayerStateIdle")

# A drone charge spent on a minotaur of the street, then a swing.
ll_scenario(drone_and_sword FRAMES 200 INPUT drone-and-sword.txt EXTRA --start --no-start-dialog --at 20:minotaur=1 --at 25:drone-charges=1
  EXPECT "Dron state DroneStateTargeting" "Dron state DroneStateShoot" "made DronLaser" "blow 4 on MinotaurFirstFlor"
         "Player state PlayerStateAttack" "return DronLaser to PlayerBoolets")

# The sword on a minotaur of the street: the blow sounds as it lands.
ll_scenario(sword_on_a_minotaur_sounds FRAMES 120 INPUT sword-the-minotaur.txt
  EXTRA --start --no-start-dialog --trace-audio --at 20:minotaur=1
  EXPECT "take MinotaurFirstFlor from Mobs" "Player state PlayerStateAttack" "blow 3 on MinotaurFirstFlor, hp 1"
         "start event:/NPC/Minotaur/Minotaur_dmg")

# The man's ultimate: a flash, the camera's shake and a wave through the target.
ll_scenario(wave_ultimate FRAMES 200 INPUT wave.txt EXTRA --start --no-start-dialog --at 20:minotaur=1 --at 30:ulty-charges=3
  EXPECT "Player state PlayerStateWaveAttack" "flash" "camera shake" "made Wave" "blow 5 on MinotaurFirstFlor"
         "Player state PlayerStateIdle")

# The girl's ultimate: the dragon form, which ends on its own with one hit point.
ll_scenario(dragon_ultimate FRAMES 1260 INPUT dragon.txt EXTRA --start --no-start-dialog --at 5:skin=Girl --at 30:ulty-charges=3
  EXPECT "Player state PlayerStateWaveAttack" "flash" "dragon form" "dragon form ends" "Player state PlayerStateIdle")

# The opening dialog: the runner and the drone speak in turn while the run stands still, then
# the stick gets the runner going.
ll_scenario(start_dialog FRAMES 500 INPUT run-to-the-arch.txt EXTRA --start
  EXPECT "dialog Start starts" "Player says: Is that laser behind us again\\?" "Dron says: Right on time\\."
         "Player says: Then let's not be late\\." "Dron says: Coins ahead, trouble ahead\\." "dialog Start ends"
         "Player state PlayerStateRun"
  REJECT "Player state PlayerStateRun.*dialog Start ends")

# Killed by blows, the offer's Watch button pressed: the house advertisement loads, shows for its
# five seconds and brings the player back.
ll_scenario(resurrection_by_advertisement FRAMES 1010 INPUT watch-the-ad.txt
  EXTRA --start --no-start-dialog --at 60:blow --at 125:blow --at 190:blow
  EXPECT "Player state PlayerStateDeath" "AdvertisingWindow shown" "Loading Ad: Interstitial_Android"
         "advertisement Interstitial_Android loaded" "Showing Ad: Interstitial_Android"
         "advertisement Interstitial_Android shown" "advertisement Interstitial_Android completed, Completed"
         "resurrection by advertisement" "Dron state DroneStateRes" "Player state PlayerStateIdle"
  REJECT "DeadMenu shown")

# An advertisement that cannot be loaded or shown: the game-over window takes the offer's place.
ll_scenario(advertisement_fails_to_load FRAMES 510 INPUT watch-the-ad.txt
  EXTRA --start --no-start-dialog --at 60:blow --at 125:blow --at 190:blow --ads-fail load
  EXPECT "AdvertisingWindow shown" "Loading Ad: Interstitial_Android"
         "Error loading Ad Unit: Interstitial_Android - NoFill - " "failed to load: NoFill" "DeadMenu shown"
  REJECT "resurrection")
ll_scenario(advertisement_fails_to_show FRAMES 510 INPUT watch-the-ad.txt
  EXTRA --start --no-start-dialog --at 60:blow --at 125:blow --at 190:blow --ads-fail show
  EXPECT "AdvertisingWindow shown" "advertisement Interstitial_Android loaded"
         "Error showing Ad Unit Interstitial_Android: Internal - " "failed to show: Internal" "DeadMenu shown"
  REJECT "resurrection")

# The street's sound goes on through a death that shows the offer: resurrected, the runner goes
# through the boss portal and the music it has played since the start (never stopped, never
# ended) moves to the arena's part; the laser's hum and the street's ambience play on too.
ll_scenario(music_plays_on_after_a_resurrection FRAMES 910 INPUT resurrected-into-the-arena.txt
  EXTRA --start --no-start-dialog --trace-audio --at 60:blow --at 125:blow --at 190:blow --at 310:resurrect
        --at 510:boss-portal
  EXPECT "start event:/MUSIC TEST #2" "Player state PlayerStateDeath" "AdvertisingWindow shown" "resurrection"
         "Player state PlayerStateIdle" "portal entered towards 1" "camera region boss" "portal: the player is through"
         "parameter event:/MUSIC TEST #2 GameState=2"
  REJECT "(stop|ended) event:/MUSIC TEST" "(stop|ended) event:/Ambience/Ambience_zone_1/")

# Only the end of the run silences the street: a second death after a resurrection (final, as the
# offer left no resurrection), or the offer turned down with its "No thanks". Before it, nothing
# of the street's sound is stopped. (A dot of CMake's expressions matches a line break too; the
# group "(.|\n)" repeated over the watchers' long trace of stops overflows CMake's stack.)
ll_scenario(a_final_death_after_a_resurrection_stops_the_music FRAMES 710
  EXTRA --start --no-start-dialog --trace-audio --at 60:blow --at 125:blow --at 190:blow --at 310:resurrect --at 530:blow
  EXPECT "Player state PlayerStateDeath" "AdvertisingWindow shown" "resurrection" "Player state PlayerStateIdle"
         "blow 6 on Player, hp 0" "Player state PlayerStateDeath" "stop event:/Ambience/Ambience_zone_1/Laser"
         "stop event:/MUSIC TEST #2" "DeadMenu shown" "ended event:/MUSIC TEST #2"
  REJECT "(stop|ended) event:/MUSIC TEST.*Player state PlayerStateIdle")
ll_scenario(the_offer_turned_down_stops_the_music FRAMES 510 INPUT decline-the-offer.txt
  EXTRA --start --no-start-dialog --trace-audio --at 60:blow --at 125:blow --at 190:blow
  EXPECT "Player state PlayerStateDeath" "screen AdvertisingWindow shown" "screen DeadMenu shown"
         "stop event:/MUSIC TEST #2" "ended event:/MUSIC TEST #2"
  REJECT "(stop|ended) event:/MUSIC TEST.*screen DeadMenu shown")

# Killed by a minotaur, the pause menu opened over the offer and its Continue pressed: the world
# stays still, so the stick moves nothing, the coin laid ahead stays, no arch is passed, nothing
# scores (Restart reloads at once: no name form) and the minotaur strikes the body no more; the
# saved coins are the hundred a run starts with.
ll_scenario(continue_while_dead FRAMES 1190 INPUT pause-while-dead.txt
  EXTRA --start --no-start-dialog --at 20:minotaur=1 --at 760:item=Coin
  EXPECT "blow 6 on Player, hp 0" "Player state PlayerStateDeath" "screen AdvertisingWindow shown"
         "screen GameMenu shown" "screen GameMenu hidden" "scenario: item=Coin" "screen DeadMenu shown"
         "screen MainMenu shown"
  REJECT "reward " "speed up" "laser comes in" "on Player, hp 0.*on Player, hp" "screen NameForm shown"
  THEN_FRAMES 80 THEN_INPUT open-the-shop.txt
  THEN_EXPECT "shop opens: coins 100,")

# The pause menu opened during the revival after a resurrection: the revival's end leaves the run
# paused behind the menu, and only its Continue sets the runner going over the coin ahead.
ll_scenario(revival_behind_the_pause_menu FRAMES 710 INPUT pause-during-the-revival.txt
  EXTRA --start --no-start-dialog --at 60:blow --at 125:blow --at 190:blow --at 310:resurrect --at 430:item=Coin
  EXPECT "Player state PlayerStateDeath" "resurrection" "screen GameMenu shown" "Player state PlayerStateIdle"
         "screen GameMenu hidden" "Player state PlayerStateRun" "reward coin x1 from Coin: coins 101"
  REJECT "(reward |Player state PlayerStateRun).*screen GameMenu hidden")

# Launch to play through the menus: Start offers the tutorial (a first launch), its two pages,
# the opening dialog, then the stick gets the runner going.
ll_scenario(menu_tutorial_then_run FRAMES 700 INPUT tutorial-then-run.txt
  EXPECT "screen MainMenu shown" "screen TutorialWindow shown" "screen MainMenu hidden"
         "Tutorial shows the controls of the mouse" "screen Page1 shown"
         "screen Page2 shown" "screen Tutorial hidden" "dialog Start starts" "run started" "Player says: "
         "dialog Start ends" "Player state PlayerStateRun" "laser comes in"
  REJECT "Player state PlayerStateRun.*dialog Start ends")

# The same with a gamepad alone: the tutorial speaks of the pad's buttons.
ll_scenario(menu_tutorial_by_pad FRAMES 200 INPUT tutorial-by-pad.txt
  EXPECT "screen TutorialWindow shown" "Tutorial shows the controls of the gamepad" "screen Page1 shown"
         "screen Page2 shown" "screen Tutorial hidden" "run started"
  REJECT "Tutorial shows the controls of the (touch|mouse|keyboard)")

# With the tutorial switched off, Start goes straight into the run; the pause button, Options,
# Audio: the sound slider dragged to 73 and sound switched on, Apply. The volume controls are
# set from the saved settings (both off at first) before the music starts, and follow the
# screen. Relaunched, they carry what was applied from the first frame, before any sound, and
# the audio screen shows it.
ll_scenario(menu_audio_kept FRAMES 600 INPUT pause-and-set-the-sound.txt PREFS tutorial-off.json
  EXTRA --trace-audio
  EXPECT "audio 0: vca volume vca:/Sound 0\\.5\n" "audio 0: vca volume vca:/SoundOn 0\n"
         "audio 0: vca volume vca:/Music 0\\.5\n" "audio 0: vca volume vca:/MusicOn 0\n" "start event:/MUSIC TEST"
         "screen MainMenu hidden" "run started" "dialog Start ends" "screen GameMenu shown" "screen Options shown"
         "screen AudioMenu shown" "audio screen shows sound 50 off, music 50 off" "vca volume vca:/Sound 0\\.73\n"
         "vca volume vca:/SoundOn 1\n" "audio settings saved: sound 73 on, music 50 off"
  REJECT "screen TutorialWindow shown"
  THEN_FRAMES 100 THEN_INPUT look-at-the-sound.txt THEN_EXTRA --trace-audio
  THEN_EXPECT "audio 0: vca volume vca:/Sound 0\\.73\n" "audio 0: vca volume vca:/SoundOn 1\n"
              "audio 0: vca volume vca:/Music 0\\.5\n" "audio 0: vca volume vca:/MusicOn 0\n"
              "start event:/MUSIC TEST" "screen Options shown" "screen AudioMenu shown"
              "audio screen shows sound 73 on, music 50 off")

# Every button and check box clicks. Options, General, the reduced motion box ticked (saved at once),
# Back twice and Start: the ultimate then neither flashes the screen nor shakes the camera, and a blow on
# the player flashes its sprite and sounds but does not jolt the camera. Relaunched, the saved
# setting holds from the first frame.
ll_scenario(menu_reduced_motion FRAMES 320 INPUT reduce-motion.txt PREFS tutorial-off.json
  EXTRA --no-start-dialog --trace-audio --at 150:ulty-charges=3 --at 280:blow
  EXPECT "start event:/UI/Click" "screen Options shown" "screen GeneralMenu shown" "start event:/UI/Click"
         "reduced motion on, saved"
         "start event:/UI/Click" "screen MainMenu shown" "start event:/UI/Click" "run started"
         "Player state PlayerStateWaveAttack" "reduced motion: no flash" "reduced motion: no camera shake"
         "made Wave" "blow 6 on Player, hp 2" "hurt flash on Player" "reduced motion: no camera jolt"
         "start event:/PC/PC_PureDamage"
  REJECT "game [0-9]+: flash\n" "game [0-9]+: camera shake\n" "game [0-9]+: camera jolt\n"
  THEN_FRAMES 120 THEN_INPUT wave.txt THEN_EXTRA --start --no-start-dialog --at 20:ulty-charges=3 --at 100:blow
  THEN_EXPECT "Player state PlayerStateWaveAttack" "reduced motion: no flash" "reduced motion: no camera shake"
              "hurt flash on Player" "reduced motion: no camera jolt")

# The language chosen on the options' language screen takes effect at once and is saved; a
# relaunch is in German, whatever the machine's locale.
ll_scenario(menu_choose_the_language FRAMES 200 INPUT choose-the-language.txt PREFS tutorial-off.json
  EXPECT "screen Options shown" "start event:/UI/Click" "screen LanguageMenu shown"
         "language de chosen, drawn in de, saved" "screen Options shown" "screen MainMenu shown"
  EXTRA --trace-audio
  THEN_FRAMES 30
  THEN_EXPECT "Language: Deutsch")

# Options, Controls: the jump's key cell pressed, then K: the jump is K's, saved; Back twice.
# Relaunched on that file straight into a run, Space no longer jumps and K does.
ll_scenario(menu_remapped_key_survives_a_relaunch FRAMES 150 INPUT remap-the-jump.txt
  EXPECT "screen ControlsMenu shown" "controls: waiting for a key for Jump" "controls: Jump on key K, saved"
         "screen Options shown" "screen MainMenu shown"
  REJECT "refused"
  THEN_FRAMES 100 THEN_INPUT jump-with-the-new-key.txt THEN_EXTRA --start --no-start-dialog
  THEN_EXPECT "game 60: Player state PlayerStateJump"
  THEN_REJECT "game [0-5]?[0-9]: Player state PlayerStateJump")

# The general page from the main menu: fullscreen ticked (a headless run's window control keeps
# it), the window size stepped to 1.5x, the frame-rate counter shown and counting 60 a second,
# the pads' rumble switched off. Relaunched, all four hold, and a blow asks the pads for nothing.
ll_scenario(menu_general_options_kept FRAMES 200 INPUT set-the-general-options.txt
  EXPECT "window settings applied: fullscreen off, size 1x" "screen GeneralMenu shown" "fullscreen on, saved"
         "window size 1.5x, saved" "screen FrameRate shown" "frame rate counter on, saved"
         "pad rumble off, saved" "frame rate counter shows 60"
  THEN_FRAMES 200 THEN_EXTRA --start --no-start-dialog --at 60:blow
  THEN_EXPECT "window settings applied: fullscreen on, size 1.5x" "screen FrameRate shown"
              "frame rate counter shows 60" "hurt flash on Player" "pad rumble off: no rumble for a blow"
  THEN_REJECT "game [0-9]+: rumble for")

# A first launch (no preference file): Options, Skins: the man's box is ticked, as the man is
# worn, and Apply saves him; then the girl's box ticked and applied. Relaunched, the skin screen
# shows the girl.
ll_scenario(menu_skin_first_launch FRAMES 200 INPUT choose-the-skin.txt
  EXPECT "screen SkinMenu shown" "skin screen shows Man" "skin settings saved: Man" "skin settings saved: Girl"
  REJECT "skin settings saved: none"
  THEN_FRAMES 100 THEN_INPUT look-at-the-skin.txt
  THEN_EXPECT "screen SkinMenu shown" "skin screen shows Girl")

# Killed by enemy blows (test hook) after a start from the menu; the offer's Watch button, the
# house advertisement to its end, back on the feet; then into the laser: the game-over window,
# Restart, the name form for the run's score skipped, and the game starts again.
ll_scenario(menu_die_watch_die_restart FRAMES 2010 INPUT die-watch-die-restart.txt PREFS tutorial-off.json
  EXTRA --at 400:blow --at 465:blow --at 530:blow --at 1210:arch
  EXPECT "run started" "blow 6 on Player, hp 0" "Player state PlayerStateDeath" "screen AdvertisingWindow shown"
         "Loading Ad: Interstitial_Android" "screen House Ad shown"
         "advertisement Interstitial_Android completed, Completed" "resurrection by advertisement"
         "screen AdvertisingWindow hidden" "Player state PlayerStateIdle" "laser comes in" "blow 0 on Player, hp 0"
         "Player state PlayerStateDeath" "screen DeadMenu shown" "screen NameForm shown" "screen NameForm hidden"
         "screen MainMenu shown" "Player state PlayerStateIdle"
  REJECT "leaderboard: ")

# A qualifying score at Restart: the name form, a Cyrillic name typed and confirmed; after the
# game starts again the main menu's Leaderboard shows it, and again after a relaunch. The
# command line's actions are the launch's only: the restarted game replays none.
ll_scenario(menu_leaderboard_entry FRAMES 900 INPUT enter-the-leaderboard.txt PREFS tutorial-off.json
  EXTRA --at 350:arch
  EXPECT "run started" "laser comes in" "screen GameMenu shown" "screen NameForm shown"
         "leaderboard: Алёна enters with [1-9][0-9]*" "screen MainMenu shown" "screen LeaderBoard shown"
         "leaderboard row 1: Алёна [1-9][0-9]*"
  REJECT "leaderboard: .*scenario: arch"
  THEN_FRAMES 100 THEN_INPUT open-the-leaderboard.txt
  THEN_EXPECT "screen LeaderBoard shown" "leaderboard row 1: Алёна [1-9][0-9]*")

# The menus walked with the keyboard alone, from the main menu through every options screen,
# the leaderboard and the tutorial into the run, and the pause menu.
ll_scenario(menus_by_keyboard FRAMES 560 INPUT menus-by-keyboard.txt
  EXPECT "screen MainMenu hidden" "screen Options shown" "screen AudioMenu shown"
         "audio settings saved: sound 60 off, music 50 on" "screen Options shown" "screen SkinMenu shown"
         "screen Options shown" "screen GeneralMenu shown" "screen Options shown" "screen ControlsMenu shown"
         "screen Options shown" "screen SupportMenu shown" "screen Options shown" "screen MainMenu shown"
         "screen LeaderBoard shown" "screen LeaderBoard hidden" "screen TutorialWindow shown"
         "Tutorial shows the controls of the keyboard" "screen Page1 shown"
         "screen Page2 shown" "run started" "screen GameMenu shown" "screen GameMenu hidden")

# A phone's back goes back one screen, opens the pause menu in a run, and never quits from the
# main menu (whose own back button does).
ll_scenario(menu_system_back FRAMES 620 INPUT system-back.txt PREFS tutorial-off.json
  EXPECT "screen LeaderBoard shown" "screen LeaderBoard hidden" "run started" "screen GameMenu shown"
         "screen GameMenu hidden" "stopped after 620 frames"
  REJECT "game (3[0-9]|[4-8][0-9]): screen MainMenu hidden")

# The end of the game (test hook): the run paused, the fade to black, the end text, the name
# form two seconds later whatever the score; the name confirmed, the game starts again.
ll_scenario(the_end_of_the_game FRAMES 900 INPUT the-end.txt PREFS tutorial-off.json
  EXTRA --at 350:arch --at 400:game-end
  EXPECT "run started" "scenario: game-end" "end of the game: fade out" "end of the game: black, end text shown"
         "end of the game: name form" "screen NameForm shown" "leaderboard: Runner One enters with"
         "screen MainMenu shown" "leaderboard row 1: Runner One")

# The support page readies its advertisement when opened; watched to its end, it grants nothing
# and is readied again.
ll_scenario(support_rewarded_advertisement FRAMES 500 INPUT support-the-game.txt
  EXPECT "screen SupportMenu shown" "Loading Ad: Rewarded_Android" "advertisement Rewarded_Android loaded"
         "screen House Ad shown" "advertisement Rewarded_Android completed, Completed"
         "Rewarded advertisement completed" "Loading Ad: Rewarded_Android")
# A succub drawn at the placing point sweeps in, turns about and lights the floor ahead; the
# player, down to its last hit point, walks on into the flames and dies to them.
ll_scenario(succub_fire FRAMES 700 INPUT succub-fire.txt EXTRA --start --no-start-dialog --at 10:succub --at 20:blow --at 90:blow
  EXPECT "take Succub from Succubs" "succub flies from x 44\\.0" "Succub state SuccubStateRevers"
         "Succub state SuccubStateAttack" "succub lights the floor at x 14\\.0" "blow 2 on Player, hp 0"
         "Player state PlayerStateDeath")

# The same walk with the shield up: the flames take the shield instead, and the player lives on.
ll_scenario(succub_fire_shield FRAMES 700 INPUT succub-fire.txt
  EXTRA --start --no-start-dialog --trace-audio --at 10:succub --at 20:blow --at 90:blow --at 500:shield
  EXPECT "succub lights the floor at x 14\\.0" "start event:/PC/Shield_destroy"
  REJECT "blow 2 on Player" "Player state PlayerStateDeath")

# A drone charge spent while the succub turns about at the end of its sweep kills it; a second
# later it is back in its pool.
ll_scenario(succub_drone FRAMES 500 INPUT succub-drone.txt EXTRA --start --no-start-dialog --at 10:succub --at 20:drone-charges=1
  EXPECT "Succub state SuccubStateRevers" "Dron state DroneStateShoot" "made DronLaser" "blow 4 on Succub, hp 0"
         "succub dies \\(drone\\)" "Succub state SuccubStateDie" "return Succub to Succubs")

# A cyborg beyond the first arch, jumped while it sleeps, wakes a second after the arch, comes after
# the player and is cut by the sword; it goes back to its pool a second later.
ll_scenario(cyborg_wakes_and_is_cut FRAMES 420 INPUT cyborg-wakes-and-is-cut.txt EXTRA --start --no-start-dialog --at 100:cyborg
  EXPECT "take Cyborg from Mobs" "laser comes in" "cyborg wakes" "Cyborg state CyborgStateRun" "Player state PlayerStateAttack"
         "blow 3 on Cyborg, hp 0" "cyborg dies \\(sword\\)" "return Cyborg to Mobs"
  REJECT "blow 6 on Player")

# A minotaur's first shot is cut by the sword (and goes back to its pool), its second jumped: neither
# reaches the player before the third is thrown.
ll_scenario(minotaur_shots FRAMES 470 INPUT minotaur-shots.txt EXTRA --start --no-start-dialog --at 20:minotaur=1
  EXPECT "take MinotaurFirstFlor from Mobs" "MinotaurFirstFlor state MinotaurStateRangeAttack" "minotaur shoots"
         "Player state PlayerStateAttack" "MinotaurBoolet destroyed" "return MinotaurBoolet to MinotaurBoolets"
         "minotaur shoots" "Player state PlayerStateJump" "landed at y 0\\.0"
  REJECT "blow 6 on Player")

# The shop: every category opened, a drone charge and the jump booster bought, then a run with the
# air jump and the drone's shot; after a relaunch the coins stay spent and the booster is gone.
ll_scenario(shop_buy_and_run FRAMES 560 INPUT buy-in-the-shop.txt PREFS tutorial-off.json
  EXTRA --no-start-dialog
  EXPECT "screen Shop shown" "screen ShopCategory shown" "bought Dron Charges for 30: coins 70"
         "bought Jump Booster for 60: coins 10" "screen Shop hidden" "run started"
         "Player state PlayerStateJump" "Dron state DroneStateTargeting"
  THEN_FRAMES 80 THEN_INPUT open-the-shop.txt
  THEN_EXPECT "shop opens: coins 10, jump booster off")
# Through the boss portal into the arena, its dialog with the drone, across to the end portal
# the Necromant's death shows (test hook), into the end area under the apocalypse look, and
# the game's end with the name form.
ll_scenario(boss_arena_to_the_end FRAMES 1950 INPUT through-the-arena.txt
  EXTRA --start --no-start-dialog --at 40:boss-portal --at 760:necromant-dies
  EXPECT "portal entered towards 1" "camera region boss" "portal: the player is through" "dialog BossPortal starts"
         "Dron says: Mind the capsules" "dialog BossPortal ends" "scenario: necromant-dies" "portal entered towards 2"
         "the world turns to its apocalypse look" "portal: the far side readies" "camera region end"
         "dialog EndPortal starts" "dialog EndPortal ends"
         "end of the game: fade out" "end of the game: black, end text shown" "end of the game: name form"
         "screen NameForm shown")

# The street left behind the boss portal holds for good: a succub on its way in, a minotaur and
# a sleeping cyborg on the street, the player (shielded, so that it lives to see whatever the
# street might do) through the portal and on past the start arch while the passage runs, then
# in the arena until the Necromant is awake. Behind the portal nothing of the street acts:
# nothing is laid or scrolled, no unit of the street changes state, no succub flies or aims at
# the arena, no cyborg wakes, nothing shoots or strikes, no arch speeds the world up or brings
# the laser in.
ll_scenario(the_street_holds_behind_the_boss_portal FRAMES 880 INPUT through-the-arena.txt
  EXTRA --start --no-start-dialog --at 10:succub --at 20:cyborg --at 25:minotaur=1 --at 40:boss-portal
        --at 45:shield --at 46:shield --at 47:shield --at 48:shield --at 49:shield --at 50:shield --at 51:shield
        --at 52:shield
  EXPECT "take Succub from Succubs" "take Cyborg from Mobs" "take MinotaurFirstFlor from Mobs"
         "portal entered towards 1" "the street is left behind" "camera region boss" "portal: the player is through"
         "dialog BossPortal ends" "the Necromant wakes: phase one"
  REJECT "portal entered towards 1.*(take|return) [^ ]+ (from|to) (Floor|PitLeft|PitRight|Empty|Fence|Bushes|House|LongHouse|Obstacler|Mobs|Cyborgs|Succubs|Arch|Coins|Boxes|ShieldBoxs|Scrolls|CyborgBoolets|MinotaurBoolets)"
         "portal entered towards 1.*(Succub|Cyborg|MinotaurFirstFlor) state"
         "portal entered towards 1.*succub (flies|lights|finds)"
         "portal entered towards 1.*(cyborg wakes|cyborg shoots|minotaur shoots|minotaur strikes)"
         "portal entered towards 1.*(speed up to|laser comes in)")

# The arena's platforms stand solid under the player: a jump from the arena's floor lands on
# the first one.
ll_scenario(arena_platform_is_solid FRAMES 800 INPUT arena-platform.txt
  EXTRA --start --no-start-dialog --at 40:boss-portal
  EXPECT "camera region boss" "dialog BossPortal ends" "Player state PlayerStateJump" "landed at y 3\\.0")

# Arena phase one (test hook, as the Necromant's raised bone protection starts it): the
# displacer is born from its capsule, winds up, dashes to three walls, runs out, stands exposed
# and winds up again; the platforms turn harmful meanwhile. The player, shielded eight times
# over, walks on through the dashes: each pass through it costs the shield one blow.
ll_scenario(displacer_dash FRAMES 1900 INPUT through-the-arena.txt
  EXTRA --start --no-start-dialog --at 40:boss-portal --at 720:shield --at 721:shield --at 722:shield --at 723:shield
        --at 724:shield --at 725:shield --at 726:shield --at 727:shield --at 730:arena-phase-one
  EXPECT "arena phase one" "displacer born" "arena platforms harmful" "Displacer state DisplacerAttackStartState"
         "BossArena state ArenaIdleState" "Displacer state DisplacerAttackActionState"
         "displacer turns at the wall, run count 1" "displacer turns at the wall, run count 3"
         "Displacer state DisplacerJogging" "Displacer state DisplacerAttackEndState" "Displacer state DisplacerHurtState"
         "Displacer state DisplacerAttackStartState"
  REJECT "Player state PlayerStateDeath")

# The whole game from the main menu: Start, the opening dialog, a coin and the street's portal
# shown ahead (test hooks; the coin, taken on the way into the portal, is the run's score, since
# the street left behind the portal adds none), the boss fight played by the autoplayer, unshielded, to the Necromant's death, the end portal,
# the apocalypse look, the end text, the name form; a name typed and confirmed, and the
# leaderboard opened on the main menu shows it in the first row.
ll_scenario(the_whole_game_from_the_menu FRAMES 12700 INPUT the-whole-game.txt PREFS tutorial-off.json
  EXTRA --at 359:item=Coin --at 360:boss-portal --at 361:autofight
  EXPECT "screen MainMenu shown" "dialog Start starts" "run started" "dialog Start ends" "portal entered towards 1"
         "reward coin x1 from Coin: coins [0-9]+, score 50" "camera region boss" "the Necromant wakes: phase one" "the Necromant's phase two begins" "displacer born"
         "displacer dies" "skeleton born" "skeleton falls" "the Necromant's final phase begins" "arena floor harmful"
         "the Necromant stands dazed" "the Necromant dies" "the Necromant is gone; the portal out of the arena opens"
         "portal entered towards 2" "the world turns to its apocalypse look" "camera region end"
         "dialog EndPortal ends" "end of the game: black, end text shown" "screen NameForm shown"
         "leaderboard: Finisher enters with 50" "screen MainMenu shown" "screen LeaderBoard shown"
         "leaderboard row 1: Finisher 50"
  REJECT "Player state PlayerStateDeath")

# The whole game at a person's rate: a first launch (no saved preferences, so Start shows the
# tutorial's window, skipped), no purchases and no scenario hooks; the presses are the built-in
# player's from its winning run on seed 18, held to at most 9 a second. The keys
# and the stick through the street's seven arches (one run without a death or a heart lost, with
# the shields the street lays picked up on the way), the boss portal, the Necromant's three phases, its death, the end
# portal and the end; then a name typed on the name form, and the leaderboard showing it.
ll_scenario(the_whole_game_at_a_persons_rate FRAMES 24750 SEED 18 INPUT the-whole-game-at-a-persons-rate.txt
  EXPECT "screen MainMenu shown" "screen TutorialWindow shown" "screen TutorialWindow hidden" "run started"
         "speed up to 5, difficulty 2" "speed up to 5.2, difficulty 3" "speed up to 5.4, difficulty 4"
         "speed up to 5.6, difficulty 5" "speed up to 5.8, difficulty 6" "speed up to 6, difficulty 7"
         "speed up to 6.2, difficulty 8" "portal entered towards 1" "the Necromant wakes: phase one"
         "the Necromant's phase two begins" "displacer dies" "the Necromant's final phase begins"
         "the Necromant dies" "portal entered towards 2" "end of the game: fade out" "screen NameForm shown"
         "leaderboard: Steady enters with [0-9]+" "screen MainMenu shown" "screen LeaderBoard shown"
         "leaderboard row 1: Steady [0-9]+"
  REJECT "scenario:" "Player state PlayerStateDeath")

# The boss fight played by the test's autoplayer (the "autofight" hook: the player's own keys
# and stick, from what it sees), with three hit points and no shield, to the end of the game:
# through the boss portal, phase one's three blows on the Necromant's platform (in its ranged
# attack and on through its recoil), phase two up to its bones,
# the displacer born, struck three times as it stands exposed and dying, the skeleton born,
# struck three times from behind in its stance and falling; the final phase, the platforms safe
# again, the bones broken, the floor harmful and the platforms shifted, the summons and the
# daze, blows from ledge to ledge over the burning floor until the Necromant dies and its
# summons fall with it; the end portal on the right first platform, the apocalypse look, the end dialog, the game's end, the
# end text and the name form. The Necromant's states of phase two and of the final phase write
# their lines on the way (an update that switches away writes its line after the exit's), one
# "Spawn skeleton" a summon. No summon leaves the arena: those made
# with the Necromant's back to a wall go round like the others. One run for each of three seeds,
# and one at 50, 66, 80 and 120 frames a second. Behind the boss portal the street lays nothing,
# and in the end area no summon acts.
set(boss_fight_extra --start --no-start-dialog --at 40:boss-portal --at 41:autofight)
set(boss_fight_story "portal entered towards 1" "camera region boss" "dialog BossPortal ends" "the Necromant wakes: phase one"
    "Necromant state PhaseOneActionFor" "blow 3 on Necromant, hp 14" "PhaseOneIteration: 2"
    "blow 3 on Necromant, hp 13" "PhaseOneIteration: 1" "blow 3 on Necromant, hp 12" "PhaseOneIteration: 0"
    "the Necromant's phase two begins" "Phase two action one enter" "Phase two action one update"
    "Phase two action one exit" "Phase two action two enter" "Phase two action third enter"
    "Phase two action fourth enter" "the Necromant raises its bone protection" "Phase two action fifth enter"
    "Phase two action sixth enter" "Phase two action sixth exit"
    "arena phase one: the displacer's capsule opens" "displacer born" "arena platforms harmful"
    "Displacer state DisplacerAttackActionState" "displacer turns at the wall, run count 3"
    "Displacer state DisplacerHurtState" "blow 3 on Displacer, hp 2" "blow 3 on Displacer, hp 1"
    "blow 3 on Displacer, hp 0" "displacer dies" "displacer gone: the skeleton's turn"
    "skeleton is born from its capsule" "skeleton born" "Skeleton state SkeletonIdleState"
    "Skeleton state SkeletonDefenseState" "blow 3 on Skeleton, hp 2" "Hit backward" "blow 3 on Skeleton, hp 1"
    "blow 3 on Skeleton, hp 0" "skeleton falls" "skeleton is gone: the Necromant's final phase"
    "the Necromant's final phase begins" "Back to console enter" "arena platforms safe again" "Back to console exit"
    "Phase two action two enter" "Phase two action two exit" "Run state enter" "Run state exit" "Run state update"
    "Back to the Platform state enter" "Back to the Platform state update" "Back to the Platform state exit"
    "the Necromant's bone protection breaks; the arena's phase two" "arena floor harmful"
    "Disable Bone Protection state enter" "Disable Bone Protection state exit" "Start spawn skeleton enter"
    "arena platforms shifted" "the Necromant summons skeleton 1" "Spawn skeleton" "summoned skeleton runs"
    "the Necromant summons skeleton 2" "Spawn skeleton" "the Necromant stands dazed" "Necromant hurt state enter"
    "blow 3 on Necromant, hp [0-9]+"
    "the Necromant summons skeleton 6" "the Necromant stands dazed" "blow 3 on Necromant, hp [0-9]+"
    "on Necromant, hp 0" "the Necromant dies" "the Necromant's summons fall with it" "the Necromant is gone; the portal out of the arena opens"
    "portal entered towards 2" "the world turns to its apocalypse look" "camera region end"
    "dialog EndPortal starts" "dialog EndPortal ends" "end of the game: fade out"
    "end of the game: black, end text shown" "end of the game: name form" "screen NameForm shown")
set(boss_fight_rejects "the arena floor hurts NecroSkeleton" "summoned skeleton lost below the arena"
    "Player state PlayerStateDeath" "portal entered towards 1.*take [^ ]+ from (Floor|Mobs|Succubs)"
    "portal entered towards 2.*(NecroSkeleton state|summoned skeleton|Skeleton [a-z ]+ state (enter|update|exit))")
foreach(seed 1 2 4)
  ll_scenario(scripted_boss_fight_seed_${seed} FRAMES 12400 SEED ${seed}
    EXTRA ${boss_fight_extra} EXPECT ${boss_fight_story} REJECT ${boss_fight_rejects})
endforeach()
ll_scenario(scripted_boss_fight_at_50_fps FRAMES 10300 SEED 1 DT 0.02
  EXTRA ${boss_fight_extra} EXPECT ${boss_fight_story} REJECT ${boss_fight_rejects})
ll_scenario(scripted_boss_fight_at_66_fps FRAMES 13600 SEED 1 DT 0.0151515152
  EXTRA ${boss_fight_extra} EXPECT ${boss_fight_story} REJECT ${boss_fight_rejects})
ll_scenario(scripted_boss_fight_at_80_fps FRAMES 16400 SEED 1 DT 0.0125
  EXTRA ${boss_fight_extra} EXPECT ${boss_fight_story} REJECT ${boss_fight_rejects})
ll_scenario(scripted_boss_fight_at_120_fps FRAMES 24500 SEED 1 DT 0.0083333333
  EXTRA ${boss_fight_extra} EXPECT ${boss_fight_story} REJECT ${boss_fight_rejects})

# The built-in player from the command line: from the main menu into a run, past an arch, and on
# until it dies, passes a third arch or reaches the boss portal; a few seeds, so no one street's luck
# carries it.
foreach(seed 1 2 3)
  ll_scenario(autoplay_seed_${seed} FRAMES 6000 SEED ${seed} EXTRA --autoplay
    EXPECT "Autoplay on a throwaway copy of the saved state" "Autoplay: the built-in player plays" "run started"
           "speed up to 5" "(Player state PlayerStateDeath|BossPortal|speed up to 5.4)")
endforeach()

# The built-in player from the main menu past six arches in one run, into the boss portal and
# over to the boss fighter, who wakes the Necromant.
ll_scenario(autoplay_reaches_the_boss FRAMES 14000 SEED 18 EXTRA --autoplay
  EXPECT "Autoplay: the built-in player plays" "run started" "speed up to 6" "portal entered towards 1"
         "portal: the player is through" "autoplay: the boss fighter takes over" "the Necromant wakes: phase one")

# Half a minute on the main menu without a touch: the attract demo plays a run; a key brings the
# main menu back, and the saved state is the player's again.
ll_scenario(attract_demo FRAMES 8160 SEED 6 INPUT leave-the-demo.txt
  EXPECT "Attract demo starts" "Autoplay on a throwaway copy of the saved state" "screen DemoLabel shown"
         "Autoplay: the built-in player plays"
         "run started" "Player state PlayerStateDeath" "screen NameForm shown" "screen NameForm hidden"
         "Autoplay: the built-in player plays" "run started" "reward " "Attract demo ends: back to the main menu"
         "the saved state is the player's again"
  REJECT "Attract demo ends.*Autoplay: the built-in player plays" "Attract demo ends.*screen DemoLabel shown")

# The same demo, whose runner collects a reward and enters the name form, leaves the preference
# file as it was.
add_test(NAME scenario_attract_demo_leaves_the_saves
  COMMAND ${CMAKE_COMMAND} -DLASERLINE=$<TARGET_FILE:laserline> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scenario-demo-saves
          -DSEED=6 -DFRAMES=8160 -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/scenarios/leave-the-demo.txt
          "-DEXPECT=Attract demo starts;screen NameForm shown;reward ;Attract demo ends"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/DemoLeavesSaves.cmake)
set_tests_properties(scenario_attract_demo_leaves_the_saves PROPERTIES TIMEOUT 120)

# With --autoplay-saves the built-in player's runs are saved like a person's: no throwaway copy.
ll_scenario(autoplay_saves FRAMES 300 EXTRA --autoplay --autoplay-saves
  EXPECT "Autoplay: the built-in player plays" "run started" REJECT "throwaway")
