#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit tests, the front end under
# Qt's offscreen platform, and the real program under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
