# Sourced by the scripts that run the real program: starts Xvfb on a free display
# at 1024x768, the screen the windows were laid out for, and points DISPLAY at it.
# Qt programs started from here go to that server, whatever desktop the caller has.
# The caller stops it through $xvfb_pid.

start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    # -noreset: when the last client leaves, the server stays as it is; a reset
    # would refuse the next program that connects in that moment.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    if ! [ -s "$number_file" ]; then
        echo "Xvfb did not start within 10 seconds" >&2
        kill "$xvfb_pid" 2>/dev/null; rm -f "$number_file"; exit 1
    fi
    export DISPLAY=:$(head -n 1 "$number_file")
    export QT_QPA_PLATFORM=xcb
    rm -f "$number_file"
}
