#!/usr/bin/env bash
# The hour's soak: builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-san (as scripts/testen.sh does) and plays the busy world of
# tests/test_dauerlauf.cpp for 108,000 frames of 33 ms of the game's clock (an hour at 30
# frames a second, eleven autosaves) with leak checks on. BILDER and MS change the length;
# the normal test run plays a shortened form of it.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=build-san CMAKE_OPTIONEN="-DTB_SANITIZER=ON -DTB_BENCHMARKS=OFF" bash scripts/einrichten.sh
source scripts/sanitizer.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TB_DAUERLAUF_BILDER=${BILDER:-108000} TB_DAUERLAUF_MS=${MS:-33}
time build-san/tests/test_dauerlauf
