#!/usr/bin/env bash
# Installs what building and testing Quoril needs on Debian 12, only what is missing.
# Runs apt-get through sudo when not root.
set -euo pipefail
packages=(g++ cmake make libx11-dev libgtest-dev libbenchmark-dev
          xvfb xauth xdotool x11-apps x11-utils imagemagick xfonts-base iverilog time gtkwave
          clang-14 libclang-rt-14-dev valgrind
          libcairo2-dev libpng-dev libfontconfig-dev fonts-dejavu-core librsvg2-bin libxml2-utils python3-lxml
          libcpp-httplib-dev chromium chromium-driver python3-selenium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
