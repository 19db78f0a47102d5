#!/usr/bin/env bash
# Sets up, builds and opens the datapath window (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DQUORIL_TESTS=OFF -DQUORIL_BENCH=OFF
cmake --build build -j "$(nproc)"
exec build/datapath/datapath "$@"
