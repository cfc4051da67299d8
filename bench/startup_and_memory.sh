#!/usr/bin/env bash
# Measures, over several runs under a virtual X server, the time from start to the
# main menu's window being mapped, and the peak resident memory after a new game
# has opened the dialogue panel and the inventory. Prints the medians.
# usage: bench/startup_and_memory.sh [build/app/lindora] [runs]
set -uo pipefail
game=${1:-build/app/lindora}
runs=${2:-7}

source "$(dirname "$0")/../tests/smoke/virtual_display.sh"
start_virtual_display
trap 'kill $xvfb_pid 2>/dev/null' EXIT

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
