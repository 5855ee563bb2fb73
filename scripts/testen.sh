#!/usr/bin/env bash
# Sets everything up and runs every test headless; then builds everything once more with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-san and runs every test
# there too, where any finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j "${JOBS:-$(nproc)}")

echo "== Durchlauf mit AddressSanitizer und UndefinedBehaviorSanitizer"
BAU=build-san CMAKE_OPTIONEN="-DTB_SANITIZER=ON -DTB_BENCHMARKS=OFF" bash scripts/einrichten.sh
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-san && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
