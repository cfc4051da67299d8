#!/usr/bin/env bash
# Sets up, then plays at random for a long while under AddressSanitizer and
# UndefinedBehaviorSanitizer, built into build-soak/. Prints events per second;
# fails on the first fault.
# usage: scripts/soak.sh [seconds, default 600] [seed, default the time]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
seed=${2:-$(date +%s)}
scripts/setup.sh

# The build's own tools run instrumented too; their leaks at exit are no concern here.
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLINDORA_SANITIZE=ON >/dev/null
ASAN_OPTIONS=detect_leaks=0 cmake --build build-soak --target lindora_soak -j "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=abort_on_error=1 \
    build-soak/tests/lindora_soak --seed "$seed" --seconds "$seconds"
