#!/usr/bin/env bash
# Sets everything up and runs every test headless; then builds everything once more with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-san and runs every test
# there too, where any finding (a leak too, but for what the programs leave to the system
# at exit on purpose) fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j "${JOBS:-$(nproc)}")

echo "== Durchlauf mit AddressSanitizer und UndefinedBehaviorSanitizer"
BAU=build-san CMAKE_OPTIONEN="-DTB_SANITIZER=ON -DTB_BENCHMARKS=OFF" bash scripts/einrichten.sh
source scripts/sanitizer.sh
(cd build-san && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
