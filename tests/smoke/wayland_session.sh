#!/usr/bin/env bash
# The game on a Wayland desktop that has XWayland: a headless Wayland compositor
# beside the virtual X server, the session's variables set as such a desktop sets
# them. Wayland windows cannot place themselves, so the game's windows go to X
# unless the player chose a platform with QT_QPA_PLATFORM.
# usage: wayland_session.sh <lindora executable>
set -uo pipefail

game=$1
source "$(dirname "$0")/smoke_lib.sh"
start_smoke

# The compositor: its own runtime folder (mktemp -d makes it 0700, as Wayland asks),
# its socket there. It is ready once the socket is; it gets 20 seconds.
runtime_dir=$(mktemp -d)
compositor_log=$runtime_dir/weston.log
weston_pid=""
trap 'kill $game_pid $weston_pid $xvfb_pid 2>/dev/null; rm -rf "$scratch" "$runtime_dir"' EXIT
XDG_RUNTIME_DIR=$runtime_dir weston --backend=headless-backend.so --socket=lindora-wayland \
    --idle-time=0 >"$compositor_log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 20))
until [ -S "$runtime_dir/lindora-wayland" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
        echo "FAILED: the headless Wayland compositor did not start; its log:"
        cat "$compositor_log"
        exit 1
    fi
    sleep 0.1
done

export XDG_RUNTIME_DIR=$runtime_dir WAYLAND_DISPLAY=lindora-wayland XDG_SESSION_TYPE=wayland
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP

# The game as a player starts it: no QT_QPA_PLATFORM.
start_program env -u QT_QPA_PLATFORM "$game"
check "the main menu opens on X" wait_window Menu 20
check "Menu's client area at 172,12, 707x492" geometry_is Menu 172 12 707 492
kill "$game_pid"; wait "$game_pid" 2>/dev/null

# A player who asks for Wayland gets it: the menu's title reaches the compositor.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game" >/dev/null 2>"$scratch" &
game_pid=$!
titled_on_wayland() {
    local deadline=$((SECONDS + 20))
    until grep -q 'set_title("Menu")' "$scratch"; do
        kill -0 "$game_pid" 2>/dev/null && [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}
check "with QT_QPA_PLATFORM=wayland the menu opens on Wayland" titled_on_wayland
check "and not on X" bash -c '! xdotool search --name "^Menu\$" >/dev/null 2>&1'

finish
