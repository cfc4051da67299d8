# Sourced by the scripts that run the real program: starts Xvfb on a free display
# at 1024x768, the screen the windows were laid out for, and points DISPLAY at it.
# The caller stops it through $xvfb_pid.

start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$number_file")
    rm -f "$number_file"
}
