#!/usr/bin/env bash
# Installs the Debian packages that are missing.  Usage: tools/deps.sh build|test|designer|bench
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
       fonts-font-awesome fonts-liberation fonts-wqy-microhei)
test=(xvfb xauth libgif-dev imagemagick clang)
designer=(xvfb xauth x11-utils x11-apps imagemagick)
bench=(libbenchmark-dev libqwt-qt5-dev libqt5opengl5-dev imagemagick)

want=("${build[@]}")
for set in "$@"; do
    case "$set" in
        build) ;;
        test) want+=("${test[@]}") ;;
        designer) want+=("${designer[@]}") ;;
        bench) want+=("${bench[@]}") ;;
        *) echo "unknown package set: $set" >&2; exit 2 ;;
    esac
done
command -v ccache >/dev/null || want+=(ccache)

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
