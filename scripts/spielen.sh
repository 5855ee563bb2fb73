#!/usr/bin/env bash
# Sets everything up and starts the launcher in the game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
cd build/spiel
if [ -x ./Trebolandium ]; then exec ./Trebolandium; else exec ./TB; fi
