#!/usr/bin/env bash
# Sets everything up and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j "${JOBS:-$(nproc)}"
