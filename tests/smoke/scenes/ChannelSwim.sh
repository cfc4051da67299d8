#!/usr/bin/env bash
# The swim in real windows: where the window stands, a key held down with
# automatic repeat makes one stroke, on its release; keys released in the
# dialogue panel make none; a steady stream of Returns wins the swim against
# the running waves.
# usage: ChannelSwim.sh <channel swim probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

key_repeat_on

# Window names as xdotool's patterns, free of letters that a C locale cannot match.
swim="Swimming - Plav.*"
panel="Lindora - Lindora"

"$probe" strokes >"$scratch" 2>/dev/null &
game_pid=$!
check "the swim opens" wait_window "$swim" 20
check "the swim's client area at 101,42, 854x420" geometry_is "Swimming - Plavání" 101 42 854 420
focus_window "$swim"

xdotool keydown Return
sleep 1
check "a held key makes no stroke while it is down" reports left 840
xdotool keyup Return
sleep 0.5
check "its release makes one stroke of 40 twips" reports left 880
xdotool key Left
sleep 0.5
check "any key makes a stroke" reports left 920

focus_window "$panel"
xdotool key Return space
sleep 0.5
check "keys released in the dialogue panel make no stroke" reports left 920
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null

# The swim as the cathedral starts it, won by ten Returns a second. How far the
# waves carry her back depends on where her strokes fall between their steps, so
# the Returns go on, 50 at a time, until the swim is over (272 strokes win in
# still water; at most 900 are sent).
start_program "$probe" swim
check "the swim opens again" wait_window "$swim" 20
focus_window "$swim"
for _ in $(seq 18); do
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool key --delay 100 --repeat 50 Return
done
check "a steady stream of Returns wins the swim and shows the tower" ended_with_zero

finish
