#!/usr/bin/env bash
# The frog race in real windows: a key held down with automatic repeat moves the
# player's frog once, on its release; keys released in another window do not
# move it, a key released in the race does wherever it went down; a burst of
# 320 Returns wins the race.
# usage: FrogRace.sh <frog race probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

key_repeat_on

# Window names as xdotool's patterns, free of letters that a C locale cannot match.
race="Race-Z.*vod"
inventory="Inventory - Invent.*"

# A held key, an arrow key, and keys that belong to another window.
"$probe" steps >"$scratch" 2>/dev/null &
game_pid=$!
check "the race opens" wait_window "$race" 20
check "the race's client area at 71,12, 880x589" geometry_is "Race-Závod" 71 12 880 589
focus_window "$race"

xdotool keydown space
sleep 1
check "a held key shows the hop frame" reports picture frog_player_hop
check "a held key does not move the frog" reports left 0
xdotool keyup space
sleep 0.5
check "the key repeated while it was held" test "$(reported repeats)" -gt 0
check "its release moves the frog 40 twips, once" reports left 40
check "the release shows the sit frame" reports picture frog_player_sit

xdotool key Right
sleep 0.5
check "an arrow key moves the frog on its release" reports left 80

focus_window "$inventory"
xdotool key Return
sleep 0.5
check "keys typed in the inventory do not move the frog" reports left 80
xdotool keydown Return
sleep 0.2
focus_window "$race"
xdotool keyup Return
sleep 0.5
check "a key pressed in the inventory and released in the race moves it" reports left 120
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null

# The race as the pagoda starts it, won by a burst of Returns.
start_program "$probe" race
check "the race opens again" wait_window "$race" 20
focus_window "$race"
xdotool key --delay 10 --repeat 320 Return
check "320 Returns win the race and show the cathedral" ended_with_zero

finish
