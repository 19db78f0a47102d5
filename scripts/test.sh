#!/usr/bin/env bash
# Sets up, builds and runs the tests in build/ (or BUILD_DIR). Whatever configured that
# folder before, the tests are switched on and everything that changed is rebuilt; a run
# that finds no test fails. Arguments -D... configure the build, the others go to ctest:
#   scripts/test.sh                       the whole suite in build/
#   scripts/test.sh -R BadInput           only the tests whose names match BadInput
#   BUILD_DIR=build-asan scripts/test.sh -DQUORIL_SANITIZE=ON
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
dir="${BUILD_DIR:-build}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
configure=()
select=()
for arg in "$@"; do
    case "$arg" in
    -D*) configure+=("$arg") ;;
    *) select+=("$arg") ;;
    esac
done
cmake -S . -B "$dir" -DQUORIL_TESTS=ON "${configure[@]}"
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" --timeout 300 "${select[@]}"
