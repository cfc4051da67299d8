#!/usr/bin/env bash
# The bottle choice in real windows: a bottle clicked, each of the two message
# boxes left open for a while and answered with Return, and the ending room 13
# seconds after the second box closes (game time stands still while a box is
# open). The probe itself checks the strip at the office's left edge.
# usage: BottleChoice.sh <probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
box_ids() { xdotool search --onlyvisible --name '^Lindora$' 2>/dev/null | sort; }

answer_box() { # waits for a box other than the one answered before, then Return
    local deadline=$((SECONDS + 10)) id=""
    while [ $SECONDS -lt $deadline ]; do
        id=$(box_ids | grep -vx "${answered:-none}" | head -1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || return 1
    sleep 3 # the box stays open; the office must not tremble on meanwhile
    xdotool windowfocus --sync "$id" key Return
    answered=$id
}

start_program "$probe"
# "Director-Ředitel", matched without its one non-ASCII letter for any locale
office_name='Director-.*editel'
check "the office opens" wait_window "$office_name" 20
sleep 1.5
office=$(xdotool search --onlyvisible --name "^$office_name\$" | head -1)
# the fourth bottle of the upper row, Image5: 328-372 by 200-305 pixels
xdotool mousemove --window "$office" 350 252 sleep 0.2 click 1
check "the first box opens and Return closes it" answer_box
check "the second box opens and Return closes it" answer_box
closed_at=$(now_ms)
check "the ending room opens" wait_window "Room-Pokoj" 25
room_after=$(( $(now_ms) - closed_at ))
echo "  the ending room opened ${room_after} ms after the second box closed"
check "the ending room comes 13 s after the second box" \
    test "$room_after" -ge 12500 -a "$room_after" -le 15000
check "no box is left open" test -z "$(box_ids)"
check "the probe saw the strip and the ending room" ended_with_zero

finish
