#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit tests, the front end under
# Qt's offscreen platform, and the real program under a virtual X server; then
# the tests that need no display once more under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/test_sanitized.sh
