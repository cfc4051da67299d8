#!/usr/bin/env bash
# The real program in real windows under a virtual X server: window geometry,
# clicks, the intro's timing and the end buttons.
# usage: real_windows.sh <lindora executable> [drag probe executable]
set -uo pipefail

game=$1
probe=${2:-}
source "$(dirname "$0")/smoke_lib.sh"
start_smoke

start_game() {
    "$game" >/dev/null 2>&1 &
    game_pid=$!
    wait_window Menu 20
}

# The main menu, the instructions, and the menu's end button.
check "the main menu opens" start_game
check "Menu's client area at 172,12, 707x492" geometry_is Menu 172 12 707 492
click_at 680 446 # "Návod"
check "Návod opens the instructions" wait_window "Instructions-Návod" 5
check "Instructions' client area at 281,475, 451x246" geometry_is "Instructions-Návod" 281 475 451 246
check "both title properties read Instructions-Návod" titles_are Instructions "Instructions-Návod"
click_at 248 472 # "End-Konec"
check "End-Konec ends the program with status 0" ended_with_zero

# A new game: the dialogue panel and the inventory, the intro, the panel's end button.
check "the main menu opens again" start_game
xdotool mousemove 385 335 sleep 0.2 # "NEW"
new_game_at=$(date +%s%N)
xdotool click 1
sleep 0.5
check "NEW opens the dialogue panel" wait_window "Lindora - Lindora" 5
check "the panel's client area at 23,22, 1011x502" geometry_is "Lindora - Lindora" 23 22 1011 502
check "the inventory opens" wait_window "Inventory - Inventář" 5
check "the inventory's client area at 51,579, 912x173" geometry_is "Inventory - Inventář" 51 579 912 173
check "both title properties read Inventory - Inventář" titles_are Inventory "Inventory - Inventář"
xdotool search --name '^Menu$' windowraise >/dev/null 2>&1
click_at 680 446 # "Návod" on the menu, now out of use
check "the menu takes no more clicks" bash -c '! xdotool search --name "^Instructions-Návod\$" >/dev/null 2>&1'
xdotool search --name '^Lindora - Lindora$' windowraise >/dev/null 2>&1
intro_ms() { echo $(( ($(date +%s%N) - new_game_at) / 1000000 )); }
until window_exists "America - Amerika" || [ "$(intro_ms)" -ge 45000 ]; do sleep 0.05; done
appeared=$(intro_ms)
echo "  the city map appeared ${appeared} ms after NEW"
check "the city map opens 32 seconds after NEW" test "$appeared" -ge 31900 -a "$appeared" -le 34000
check "the city map's client area at 172,12, 724x494" geometry_is "America - Amerika" 172 12 724 494
click_at 955 334 # "END-KONEC"
check "END-KONEC ends the program with status 0" ended_with_zero

# An item dragged from the inventory onto a scene element of another window.
if [ -n "$probe" ]; then
    "$probe" >/dev/null 2>&1 &
    game_pid=$!
    wait_window "America - Amerika" 20
    wait_window "Inventory - Inventář" 20
    sleep 1
    # item slot 1 (the rock) at 8,8 of the inventory, onto the beggar's bowl of the shop
    xdotool mousemove 64 592 sleep 0.3 mousedown 1 sleep 0.3
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((64 + step * 18)) $((592 - step * 12)); sleep 0.1
    done
    xdotool mousemove 520 470 sleep 0.3 mousemove 524 474 sleep 0.3 mouseup 1
    check "an item dropped on another window reaches its drop handler" ended_with_zero
fi

finish
