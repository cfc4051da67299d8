#!/usr/bin/env bash
# The game started where there is no desktop: it says so in one plain line on
# its error output and ends with status 1, instead of Qt's abort and its advice
# to reinstall. Twice: with no display at all, and with a display that does not answer.
# usage: no_display.sh <lindora executable>
set -uo pipefail

game=$1
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# An X display number that nothing serves, neither in the file system nor abstract.
silent_display=90
while [ -e /tmp/.X11-unix/X$silent_display ] || [ -e /tmp/.X$silent_display-lock ] \
    || grep -q "@/tmp/.X11-unix/X$silent_display\$" /proc/net/unix; do
    silent_display=$((silent_display + 1))
done

expect_plain_line() { # description, the line, then the environment to start the game in
    local what=$1 line=$2; shift 2
    env -i "$@" "$game" >"$out" 2>"$err"
    local status=$?
    if [ "$status" -eq 1 ] && [ ! -s "$out" ] && [ "$(cat "$err")" = "$line" ]; then
        echo "ok: $what"
    else
        failures=$((failures + 1))
        echo "FAILED: $what: status $status, error output:"
        cat "$err"
    fi
}

expect_plain_line "no DISPLAY and no WAYLAND_DISPLAY" \
    "Lindora needs a graphical desktop: no X11 or Wayland display was found (DISPLAY and WAYLAND_DISPLAY are unset)."
expect_plain_line "an X display that does not answer" \
    "Lindora needs a graphical desktop: the display did not answer (DISPLAY=:$silent_display, WAYLAND_DISPLAY unset)." \
    DISPLAY=:$silent_display

echo "no display: $((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
