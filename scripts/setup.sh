#!/usr/bin/env bash
# Installs on Debian 12 what each kind of work needs, only what is missing, through
# apt-get (with sudo when not root), by group; with no group named, every group:
#   scripts/setup.sh run          build and open a circuit program (scripts/run.sh)
#   scripts/setup.sh test         also build and run the test suite (scripts/test.sh)
#   scripts/setup.sh test bench   also run the benchmarks (bench/)
#   scripts/setup.sh fuzz         also build the libFuzzer targets (fuzz/run.sh)
# Every group includes run. Add a package to the one list that needs it.
set -euo pipefail

# The program draws its pictures (-I) with cairo (found with pkg-config), fonts through
# fontconfig, files by libpng, and serves the browser view (-H) with cpp-httplib.
run=(g++ cmake make pkg-config libx11-dev libcairo2-dev libpng-dev libfontconfig-dev
     fonts-dejavu-core libcpp-httplib-dev)
# The tests run windows under Xvfb, drive them with xdotool, read screenshots with
# ImageMagick, close them through openbox and wmctrl, open a waveform in GTKWave, check
# memory with valgrind, read pictures back with rsvg-convert, xmllint and lxml, and open
# the browser view in Chromium through Selenium; the normal build also compiles the
# benchmarks, hence Google Benchmark.
test=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-apps x11-utils imagemagick
      xfonts-base gtkwave valgrind librsvg2-bin libxml2-utils python3-lxml
      openbox wmctrl chromium chromium-driver python3-selenium)
# Google Benchmark programs; Icarus Verilog runs the same circuits beside Quoril; GNU
# time measures memory.
bench=(libbenchmark-dev iverilog time)
fuzz=(clang-14 libclang-rt-14-dev)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(test bench fuzz)
packages=("${run[@]}")
for group in "${groups[@]}"; do
    case "$group" in
    run) ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    *) echo "setup.sh: unknown group '$group' (run, test, bench or fuzz)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
