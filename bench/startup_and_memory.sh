#!/usr/bin/env bash
# Measures, over several runs under a virtual X server, the time from start to the
# main menu's window being mapped, and the peak resident memory after a new game
# has opened the dialogue panel and the inventory. Prints the medians.
# usage: bench/startup_and_memory.sh [build/app/lindora] [runs]
set -uo pipefail
game=${1:-build/app/lindora}
runs=${2:-7}

display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

startups=()
peaks=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$game" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Menu$' >/dev/null 2>&1; do sleep 0.005; done
    startups+=($(( ($(date +%s%N) - start) / 1000000 )))
    xdotool mousemove 385 335 click 1 # NEW
    sleep 3
    peaks+=($(awk '/VmHWM/ {print $2}' "/proc/$pid/status"))
    kill "$pid"; wait "$pid" 2>/dev/null
done

echo "start to main menu mapped, ms: ${startups[*]} -> median $(printf '%s\n' "${startups[@]}" | median)"
echo "peak resident memory, KiB:     ${peaks[*]} -> median $(printf '%s\n' "${peaks[@]}" | median)"
