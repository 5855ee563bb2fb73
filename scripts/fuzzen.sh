#!/usr/bin/env bash
# Builds the fuzz targets with clang (into build-fuzz) and runs each for a bounded time,
# starting from its corpus in fuzz/korpus/<target>/. New inputs that widen the coverage
# go to build-fuzz/korpus/<target>/; an input that breaks a reader's promise is written as
# build-fuzz/fund-<target>-*: copy it into fuzz/korpus/<target>/, where the normal test
# run replays it (tests/test_fuzzkorpus.cpp).
#
#   bash scripts/fuzzen.sh [seconds per target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN=${1:-60}
shift || true
ZIELE=("$@")
if [ ${#ZIELE[@]} -eq 0 ]; then ZIELE=(konfig_spiel konfig_starter spielstandliste archiv musikliste spielstand); fi

FUZZ=1 bash scripts/einrichten.sh
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets work in a scratch folder of their own: every path handed to them is absolute.
WURZEL=$PWD
fehler=0
for ziel in "${ZIELE[@]}"; do
  mkdir -p "build-fuzz/korpus/$ziel"
  echo "== $ziel: $SEKUNDEN s"
  # A saved game of a small busy world is some 13 KB as plain files.
  LAENGE=4096
  if [ "$ziel" = spielstand ]; then LAENGE=16384; fi
  if ! "build-fuzz/fuzz/fuzz_$ziel" -max_total_time="$SEKUNDEN" -max_len="$LAENGE" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$WURZEL/build-fuzz/fund-$ziel-" -print_final_stats=1 \
      "$WURZEL/build-fuzz/korpus/$ziel" "$WURZEL/fuzz/korpus/$ziel" 2>"build-fuzz/fuzz-$ziel.log"; then
    fehler=1
    tail -40 "build-fuzz/fuzz-$ziel.log"
  fi
  grep -E "^stat::number_of_executed_units|^Done|cov:" "build-fuzz/fuzz-$ziel.log" | tail -2
done
exit $fehler
