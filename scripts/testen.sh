#!/usr/bin/env bash
# Sets everything up and runs every test headless; then builds what the tests need once
# more with AddressSanitizer and UndefinedBehaviorSanitizer into build-san and runs every
# test there too, where any finding (a leak too, but for what SDL's own libraries keep)
# fails the test program that made it. Each test program runs whole, one process for its
# tests (the longest in shards), the longest first. Both builds carry line tables only.
set -euo pipefail
cd "$(dirname "$0")/.."
CMAKE_OPTIONEN="${CMAKE_OPTIONEN:-} -DTB_NUR_ZEILEN=ON" bash scripts/einrichten.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j "${JOBS:-$(nproc)}")

echo "== Durchlauf mit AddressSanitizer und UndefinedBehaviorSanitizer"
BAU=build-san CMAKE_OPTIONEN="${CMAKE_OPTIONEN:-} -DTB_NUR_ZEILEN=ON -DTB_SANITIZER=ON -DTB_BENCHMARKS=OFF" \
  bash scripts/einrichten.sh
source scripts/sanitizer.sh
(cd build-san && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
