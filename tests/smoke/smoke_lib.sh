# Sourced by the real-window checks: a virtual display, and small helpers that
# check, wait for windows by name, read their geometry and click.
# The caller sets game_pid when it starts a program, and reads passes and failures.

# A fresh machine has no locale set; the game and the tools that look at it run
# that way here, whatever locale the test runner has.
unset LANG LANGUAGE LC_ALL $(compgen -e | grep '^LC_')

failures=0
passes=0
game_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

# A script's virtual display and its scratch file; when the script ends, they
# go with the program under test.
start_smoke() {
    start_virtual_display
    scratch=$(mktemp)
    trap 'kill $xvfb_pid $game_pid 2>/dev/null; rm -f "$scratch"' EXIT
}

# The X server repeats a held key, as a desktop's keyboard settings do.
key_repeat_on() {
    xset r on
    xset r rate 250 30
}

start_program() { # command and arguments: runs it in the background as game_pid
    "$@" >/dev/null 2>&1 &
    game_pid=$!
}

check() { # description, then a command that must succeed
    local what=$1; shift
    if "$@"; then passes=$((passes + 1)); echo "ok: $what"
    else failures=$((failures + 1)); echo "FAILED: $what"; fi
}

window_exists() { xdotool search --name "^$1\$" >/dev/null 2>&1; }

wait_window() { # name, seconds
    local deadline=$((SECONDS + $2))
    while [ $SECONDS -lt $deadline ]; do
        window_exists "$1" && return 0
        sleep 0.2
    done
    return 1
}

titles_are() { # the start of a window's name, then its whole caption
    # Both title properties, the old-style one too, decoded in a UTF-8 locale.
    local id values
    id=$(xdotool search --name "^$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] || return 1
    values=$(LC_ALL=C.UTF-8 xprop -id "$id" WM_NAME _NET_WM_NAME 2>/dev/null)
    [ "$(grep -cxF -e "WM_NAME(STRING) = \"$2\"" -e "WM_NAME(COMPOUND_TEXT) = \"$2\"" \
        -e "_NET_WM_NAME(UTF8_STRING) = \"$2\"" <<<"$values")" -eq 2 ] \
        || { echo "  $values"; return 1; }
}

geometry_is() { # name x y width height: the client area on the screen
    local info
    info=$(xwininfo -name "$1" 2>/dev/null) || return 1
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    [ "$x $y $w $h" = "$2 $3 $4 $5" ] || { echo "  $1 is at $x $y, $w x $h"; return 1; }
}

click_at() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; sleep 0.5; }

ended_with_zero() { # waits for the game to end by itself
    local deadline=$((SECONDS + 10))
    while kill -0 "$game_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
    kill -0 "$game_pid" 2>/dev/null && return 1
    wait "$game_pid"
}

finish() {
    echo "smoke: $passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# A probe that reports "what value" lines into $scratch: the last value of what.
reported() { grep "^$1 " "$scratch" | tail -n 1 | cut -d' ' -f2; }
reports() { # what, value
    [ "$(reported "$1")" = "$2" ] || { echo "  $1 is $(reported "$1")"; return 1; }
}

focus_window() { # name pattern: gives the window the keyboard
    xdotool search --name "^$1\$" | head -n 1 | xargs xdotool windowfocus --sync
    sleep 0.3
}
