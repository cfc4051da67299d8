#!/usr/bin/env bash
# The igloo in real windows: the door leads in, and the button "Return to cold -Zpět do
# mrazu", which has the igloo's keyboard focus, leads out on Enter and on Space.
# usage: Igloo.sh <probe executable>
set -uo pipefail

probe=$1
source "$(dirname "$0")/../smoke_lib.sh"
start_smoke

antarctic="Antarctic - Antarktida"
igloo="In Iglu - V Iglu"

for key in Return space; do
    start_program "$probe"
    check "the Antarctic opens" wait_window "$antarctic" 20
    check "the Antarctic's client area at 212,12, 637x419" geometry_is "$antarctic" 212 12 637 419
    sleep 0.5
    click_at 580 396 # the igloo's door, at 368,384 of the Antarctic
    check "the door leads into the igloo" wait_window "$igloo" 5
    check "the igloo's client area at 212,32, 634x421" geometry_is "$igloo" 212 32 634 421
    xdotool search --name "^$igloo\$" windowfocus --sync >/dev/null 2>&1
    sleep 0.5
    xdotool key "$key"
    check "$key on the igloo leaves it for the Antarctic" ended_with_zero
done

finish
