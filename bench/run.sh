#!/usr/bin/env bash
# Sets up and builds, then measures the game side by side with a bare two-window
# Qt program (the floor), under a virtual X server with no locale set:
#  - start-up to the first mapped window (median of several runs),
#  - resident memory at the main menu and on the city map,
#  - CPU and context switches while idle at the main menu and on the city map.
# usage: bench/run.sh [build dir, default build] [start-up runs, default 7] [idle seconds, default 20]
# (build/ is built here; another build dir must be built beforehand)
set -uo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
runs=${2:-7}
idle=${3:-20}
game=$build/app/lindora
floor=$build/bench/lindora_bench_floor

scripts/setup.sh || exit 1
if [ "$build" = "$(realpath -m build)" ]; then
    scripts/build.sh || exit 1
fi
for program in "$game" "$floor"; do
    [ -x "$program" ] || { echo "bench: $program is not built"; exit 1; }
done

source tests/smoke/virtual_display.sh
unset LANG LANGUAGE LC_ALL $(compgen -e | grep '^LC_')
start_virtual_display
pid=""
errors=$(mktemp)
trap 'kill $pid $xvfb_pid 2>/dev/null; rm -f "$errors"' EXIT

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
mapped() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

start() { # program, title of its first window; sets pid, and started_ms to that window mapped
    local began
    began=$(date +%s%N)
    "$1" >/dev/null 2>"$errors" &
    pid=$!
    until mapped "$2"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$(basename "$1") ended before its window showed; its error output:"
            cat "$errors"
            exit 1
        fi
        sleep 0.002
    done
    started_ms=$(( ($(date +%s%N) - began) / 1000000 ))
}

stop() { # title of the first window, which must be gone before the next start
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
    while mapped "$1"; do sleep 0.01; done
}

# CPU time of all threads in ns, and their context switches (wake-ups and preemptions).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
resident_kib() { awk '/VmRSS/ { print $2 }' /proc/"$pid"/status; }

idle_figures() { # prints "cpu% switches/s" over $idle seconds
    local cpu0 sw0 cpu1 sw1
    cpu0=$(cpu_ns); sw0=$(switches)
    sleep "$idle"
    cpu1=$(cpu_ns); sw1=$(switches)
    awk -v c=$((cpu1 - cpu0)) -v s=$((sw1 - sw0)) -v t="$idle" \
        'BEGIN { printf "%.3f %.2f", c / (t * 1e7), s / t }'
}

startups() { # program, title; sets median_ms
    local times=()
    for _ in $(seq "$runs"); do start "$1" "$2"; times+=("$started_ms"); stop "$2"; done
    echo "$(basename "$1") start-up runs, ms: ${times[*]}"
    median_ms=$(printf '%s\n' "${times[@]}" | median)
}

startups "$floor" '^Floor one$'; floor_start=$median_ms
startups "$game" '^Menu$'; game_start=$median_ms

start "$floor" '^Floor one$'
sleep 1
floor_rss=$(resident_kib)
read -r floor_cpu floor_switches <<<"$(idle_figures)"
stop '^Floor one$'

start "$game" '^Menu$'
sleep 1
menu_rss=$(resident_kib)
read -r menu_cpu menu_switches <<<"$(idle_figures)"
xdotool mousemove 385 335 click 1 # NEW
until mapped '^America - Amerika$'; do sleep 0.1; done
sleep 1
map_rss=$(resident_kib)
read -r map_cpu map_switches <<<"$(idle_figures)"
stop '^Menu$'

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row() { printf '%-44s %10s %10s %7s\n' "$@"; }
row "" floor game ratio
row "start-up to first mapped window, ms" "$floor_start" "$game_start" "$(ratio "$game_start" "$floor_start")"
row "resident memory at the main menu, KiB" "$floor_rss" "$menu_rss" "$(ratio "$menu_rss" "$floor_rss")"
row "resident memory on the city map, KiB" "$floor_rss" "$map_rss" "$(ratio "$map_rss" "$floor_rss")"
row "idle CPU at the main menu, % of a core" "$floor_cpu" "$menu_cpu" ""
row "idle CPU on the city map, % of a core" "$floor_cpu" "$map_cpu" ""
row "context switches/s at the main menu" "$floor_switches" "$menu_switches" ""
row "context switches/s on the city map" "$floor_switches" "$map_switches" ""
