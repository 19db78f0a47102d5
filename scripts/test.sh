#!/usr/bin/env bash
# Sets up, builds and runs every test. BUILD_DIR and extra cmake arguments may be given:
#   scripts/test.sh                       normal build in build/
#   BUILD_DIR=build-asan scripts/test.sh -DQUORIL_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" "$@"
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
