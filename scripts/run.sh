#!/usr/bin/env bash
# Sets up, builds and opens the datapath window (arguments go to the program). Builds in
# build-run/, a folder of its own without tests or benchmarks, so it never changes how
# scripts/test.sh's build/ is configured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build-run -DQUORIL_TESTS=OFF -DQUORIL_BENCH=OFF
cmake --build build-run -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target datapath
exec build-run/datapath/datapath "$@"
