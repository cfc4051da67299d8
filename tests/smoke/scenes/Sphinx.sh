#!/usr/bin/env bash
# The face behind the rocks, the sphinx's riddle typed into its box with a Czech
# word, and the pyramid entrance; run with the locale unset, as on a bare system.
# usage: Sphinx.sh <probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

# The box is the one shown window titled "Lindora"; Qt keeps a hidden one of that name.
riddle_box() { xdotool search --onlyvisible --name '^Lindora$' 2>/dev/null | head -n 1; }
riddle_box_open() { # seconds
    local deadline=$((SECONDS + $1))
    until [ -n "$(riddle_box)" ] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
    [ -n "$(riddle_box)" ]
}
riddle_box_gone() {
    local deadline=$((SECONDS + 5))
    while [ -n "$(riddle_box)" ] && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    [ -z "$(riddle_box)" ]
}
answer() { # text: typed into the riddle's box
    xdotool windowfocus --sync "$(riddle_box)" >/dev/null 2>&1
    sleep 0.3
    # xdotool reads its own argument as UTF-8 only in a UTF-8 locale; the game
    # it types into still runs with none.
    LC_ALL=C.UTF-8 xdotool type --delay 120 "$1"
    sleep 0.5
}

start_program "$probe"
check "the cart scene opens" wait_window "Africa - Afrika" 20
check "the cart scene's client area at 202,52, 632x422" geometry_is "Africa - Afrika" 202 52 632 422
click_at 398 328 # the face behind the rocks
check "the riddle's box opens 9 seconds after the question" riddle_box_open 15

# A wrong answer typed slowly, the box left open a while: game time stands still.
answer "kůň"
sleep 3
xdotool key Return
check "a wrong answer closes the box" riddle_box_gone
check "the riddle is asked again" riddle_box_open 10

answer "člověk"
xdotool key Return
check "člověk opens the pyramid entrance and ends the sphinx scene" ended_with_zero

finish
