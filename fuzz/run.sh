#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given
# number of seconds (default 60), on a corpus kept in build-fuzz/fuzz/corpus/<target>
# and seeded from fuzz/seeds/<target>. A finding stops that target, leaves its input in
# build-fuzz/fuzz/artifacts/ and makes the script fail (after the other targets ran).
#   fuzz/run.sh                 60 s per target (as in CI)
#   fuzz/run.sh 3600            a long run: an hour per target
#   FUZZ_TARGETS=eventQueue FUZZ_JOBS=8 fuzz/run.sh 28800
#                               one target, eight processes at once, eight hours
# Replay a finding:  build-fuzz/fuzz/fuzz_<target> build-fuzz/fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
targets="${FUZZ_TARGETS:-cmdLine eventQueue windowInput checkFile imageName browserRequest memImage microAsm}"
jobs="${FUZZ_JOBS:-1}"

scripts/setup.sh fuzz
compiler="$(command -v clang++-14 || command -v clang++)"
mkdir -p "$dir"
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORIL_FUZZ=ON -DQUORIL_TESTS=OFF -DQUORIL_BENCH=OFF > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
for target in $targets; do
    cmake --build "$dir" -j "$(nproc)" --target "fuzz_$target"
done

# Run inside the build folder: libFuzzer writes its job logs to the working folder.
root="$(pwd)"
failed=""
for target in $targets; do
    mkdir -p "$dir/fuzz/corpus/$target" "$dir/fuzz/artifacts"
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="artifacts/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
    [ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")
    seeds=()
    [ -d "fuzz/seeds/$target" ] && seeds=("$root/fuzz/seeds/$target")
    echo "== fuzz_$target for $seconds s"
    (cd "$dir/fuzz" && "./fuzz_$target" "${options[@]}" "corpus/$target" "${seeds[@]}") || failed="$failed $target"
done
if [ -n "$failed" ]; then
    echo "fuzzing found faults in:$failed (inputs in $dir/fuzz/artifacts/)"
    exit 1
fi
