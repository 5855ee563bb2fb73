#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds everything and assembles the
# game folder build/spiel. Used by both README commands.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(g++ cmake make pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-gfx1.2-dev libsdl-mixer1.2-dev
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-cairo python3-numpy vorbis-tools fonts-dejavu-core xvfb)

# The fuzz targets (scripts/fuzzen.sh, FUZZ=1) need clang and its libFuzzer; the normal
# build does not.
if [ "${FUZZ:-0}" = 1 ]; then PAKETE+=(clang-14 libclang-rt-14-dev); fi

fehlend=()
for paket in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$paket")
  fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  ALS_ROOT=()
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then ALS_ROOT=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${ALS_ROOT[@]}" apt-get update -q
  "${ALS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${fehlend[@]}"
fi

# BAU names the build folder; CMAKE_OPTIONEN adds settings (the sanitizer pass of
# scripts/testen.sh builds into its own folder with them).
if [ "${FUZZ:-0}" = 1 ]; then
  BAU=${BAU:-build-fuzz}
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTB_FUZZ=ON -DTB_FUZZ_SANITIZER=ON \
    ${CMAKE_OPTIONEN:-} >/dev/null
  cmake --build "$BAU" -j "${JOBS:-$(nproc)}" --target fuzzziele
  exit 0
fi
BAU=${BAU:-build}
cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_OPTIONEN:-} >/dev/null
cmake --build "$BAU" -j "${JOBS:-$(nproc)}"
bash scripts/spielordner.sh "$BAU"
