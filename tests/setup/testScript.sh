#!/usr/bin/env bash
# scripts/test.sh keeps its promises, on a scratch project of one test: a folder left
# configured without tests (as an older run.sh left build/) still runs the test; a
# changed source is rebuilt before the test runs; a run that finds no test fails.
# The scratch has its own set-up stub, so nothing is installed.
#   testScript.sh SOURCE_DIR
set -euo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts"
cp "$1/scripts/test.sh" "$scratch/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' > "$scratch/scripts/setup.sh"
chmod +x "$scratch/scripts/setup.sh"
cat > "$scratch/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(scratch NONE)
option(QUORIL_TESTS "" ON)
enable_testing()
# The build copies source.txt; the one test prints the copy.
add_custom_command(OUTPUT copy.txt DEPENDS source.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/source.txt copy.txt)
add_custom_target(copy ALL DEPENDS copy.txt)
if(QUORIL_TESTS)
    add_test(NAME printsTheCopy COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_BINARY_DIR}/copy.txt)
endif()
PROJECT
cd "$scratch"
echo first > source.txt
cmake -S . -B build -DQUORIL_TESTS=OFF > /dev/null

fail() { echo "test.sh: $1"; cat run.log; exit 1; }
CMAKE_BUILD_PARALLEL_LEVEL=2 scripts/test.sh -V > run.log 2>&1 || fail "failed on a folder configured without tests"
grep -q "tests passed, 0 tests failed out of 1" run.log || fail "did not run the test of a folder configured without tests"
echo second > source.txt
CMAKE_BUILD_PARALLEL_LEVEL=2 scripts/test.sh -V > run.log 2>&1 || fail "failed after a change"
grep -qx "1: second" run.log || fail "ran the test without rebuilding what changed"
if CMAKE_BUILD_PARALLEL_LEVEL=2 scripts/test.sh -R noTestHasThisName > run.log 2>&1; then
    fail "succeeded although no test ran"
fi
echo "test.sh switched the tests on, rebuilt the change and failed without tests"
