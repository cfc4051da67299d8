#!/usr/bin/env bash
# The pagoda and the tower in real windows: where they stand, the click on the
# pagoda's man, and the windows each of them leads on to.
# usage: LastLeg.sh <probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

start_program "$probe"
check "the pagoda opens" wait_window "Asia - Asie" 20
check "the tower opens" wait_window "Francie" 20
check "the pagoda's client area at 312,12, 360x486" geometry_is "Asia - Asie" 312 12 360 486
check "the tower's client area at 284,23, 456x644" geometry_is "Francie" 284 23 456 644
click_at 449 442 # the pagoda's man
# Names with Czech letters are matched loosely: without a locale the letters
# do not compare as written.
check "the man's chain shows the frog race" wait_window "Race-Z.*vod" 20
check "the tower's chain shows the director" wait_window "Director-.*editel" 20
probe_passed() { wait "$game_pid"; }
check "the pagoda and the tower are hidden, the race and the director shown" probe_passed
finish
