#!/usr/bin/env bash
# The tests that need no display, built once more with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-soak/ (where scripts/soak.sh builds too):
# the unit tests, the front end's tests on Qt's offscreen platform, and a short
# random play both straight into the runtime and through the windows. A use of
# freed memory fails here even where it happens not to crash.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build's own tools run instrumented too; their leaks at exit are no concern here.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINDORA_SANITIZE=ON >/dev/null
cmake --build build-soak --target lindora_tests lindora_frontend_tests lindora_soak -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
build-soak/tests/lindora_tests --gtest_brief=1
build-soak/tests/lindora_frontend_tests --gtest_brief=1
build-soak/tests/lindora_soak --seed 1 --events 20000
build-soak/tests/lindora_soak --front-end --seed 1 --events 5000
