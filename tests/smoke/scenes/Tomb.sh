#!/usr/bin/env bash
# The torch dragged with the mouse within the tomb's window onto the mummy.
# usage: Tomb.sh <tomb probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

start_program "$probe"
check "the tomb opens" wait_window "Africa - Afrika" 20
check "the tomb's client area at 167,41, 636x421" geometry_is "Africa - Afrika" 167 41 636 421
sleep 1

# The torch (0,0 to 86,150 in the tomb) pressed at its middle, then moved in steps
# onto the mummy (384,104 to 490,331, walking left by about 3 pixels a second).
xdotool mousemove 210 116 sleep 0.3 mousedown 1 sleep 0.3
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((210 + step * 36)) $((116 + step * 14)); sleep 0.1
done
xdotool mousemove 586 262 sleep 0.3 mousemove 590 266 sleep 0.3 mouseup 1
check "the torch dropped on the mummy burns it" ended_with_zero

finish
