#!/usr/bin/env bash
# Australia in real windows: the kangaroo window's place and size, the loaded
# slingshot dragged from the inventory onto the kangaroo, the strip of button
# face that the smaller road leaves along the window's bottom, and the bottle.
# usage: Kangaroo.sh <probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

window="Australia - Australie"
left=177 top=3 # the window's client area on the screen
button_face=f0f0f0 # qt/Palette.cpp, system colour 15

# A screenshot of the whole screen, and the layout of its pixels: the header's
# numbers are big-endian; the pixels (24 or 32 bits each) come after the header
# and the colour map, in the byte order the header names.
header_field() { od -A n -t u1 -j $(($1 * 4)) -N 4 "$scratch" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
screenshot() {
    xwd -root -silent >"$scratch"
    byte_order=$(header_field 7)
    bytes_per_pixel=$(($(header_field 11) / 8))
    bytes_per_line=$(header_field 12)
    pixels_start=$(($(header_field 0) + $(header_field 19) * 12))
}

# The colour of screen pixel x, y in the last screenshot, as rrggbb.
pixel_at() {
    local offset=$((pixels_start + $2 * bytes_per_line + $1 * bytes_per_pixel))
    local bytes last=$((bytes_per_pixel - 1))
    read -r -a bytes < <(od -A n -t x1 -j "$offset" -N "$bytes_per_pixel" "$scratch")
    if [ "$byte_order" -eq 0 ]; then echo "${bytes[2]}${bytes[1]}${bytes[0]}"
    else echo "${bytes[last - 2]}${bytes[last - 1]}${bytes[last]}"; fi
}

# Every sampled pixel of the client rows 507 to 575 is, or with "not" none is,
# the button face. (The inventory window may cover the last three rows, 576-578.)
bottom_strip_is() {
    local want=$1 x y colour
    for y in 507 530 555 575; do
        for x in $(seq 0 40 680); do
            colour=$(pixel_at $((left + x)) $((top + y)))
            if [ "$want" = face ] && [ "$colour" != "$button_face" ]; then
                echo "  client pixel $x,$y is $colour"; return 1
            fi
            if [ "$want" = not ] && [ "$colour" = "$button_face" ]; then
                echo "  client pixel $x,$y is already the button face"; return 1
            fi
        done
    done
}

start_program "$probe"
check "the kangaroo window opens" wait_window "$window" 20
# (its caption matched up to the Czech letter, which a C locale cannot match)
check "the inventory opens" wait_window "Inventory - Invent.*" 20
sleep 1
click_at $((left + 52)) $((top + 524)) # the leaf
click_at $((left + 219)) $((top + 524)) # the lump
check "the kangaroo window's client area at 177,3, 681x579" geometry_is "$window" 177 3 681 579
screenshot
check "before the hit the road fills the bottom of the window" bottom_strip_is not

# Item slot 2 (the loaded slingshot, at 160,8 of the inventory) onto the kangaroo
# (at 416,424 of the scene, 89x145).
xdotool mousemove 271 637 sleep 0.3 mousedown 1 sleep 0.3
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((271 + step * 36)) $((637 - step * 14)); sleep 0.1
done
xdotool mousemove 633 493 sleep 0.3 mousemove 637 497 sleep 0.3 mouseup 1
sleep 1
screenshot
check "after the hit a strip of button face runs along the window's bottom" bottom_strip_is face
check "the road still shows above the strip" \
    test "$(pixel_at $((left + 600)) $((top + 500)))" != "$button_face"

click_at $((left + 371)) $((top + 415)) # the bottle
check "the bottle leads on to the pagoda" ended_with_zero

finish
