#!/usr/bin/env bash
# Sets everything up and runs every test headless; then builds what the tests need once
# more with AddressSanitizer and UndefinedBehaviorSanitizer into build-san and runs every
# test there too, where any finding (a leak too, but for what SDL's own libraries keep)
# fails the test program that made it. Each test program runs whole, one process for its
# tests (the longest in shards), the longest first. Both builds carry line tables only.
# Last, the fuzz targets are built with clang and each replays its corpus once. Every
# program is linked by gold, about three times faster than the default linker.
set -euo pipefail
cd "$(dirname "$0")/.."
GOLD=-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold

# A test leaves nothing in the temporary folder. Each run of test programs below (either
# ctest pass, each fuzz target) gets an empty folder of its own as $TMPDIR, where the
# tests, the programs they start and the fuzz targets make their scratch folders; what is
# in it after the run was left by that run, whatever else runs on the machine, and fails
# the run, listed.
TEMPORAER=$(mktemp -d -t tbtesten-XXXXXX)
trap 'rm -rf "$TEMPORAER"' EXIT
# Makes the empty folder for the run named $1 and prints its path.
leerer_tmp() {
  mkdir "$TEMPORAER/$1"
  echo "$TEMPORAER/$1"
}
# Fails when the run's folder $1 is not empty, with a list of what is left there.
keine_reste() {
  if [ -n "$(ls -A "$1")" ]; then
    echo "$(basename "$1"): im temporaeren Ordner liegen geblieben:"
    ls -A "$1" | sed "s/^/  /"
    return 1
  fi
}
# Runs every test of the build folder $1 (its tests' output shown where they fail); fails
# when a test fails or leaves anything in the temporary folder.
ctest_ohne_reste() {
  local tmp ergebnis=0
  tmp=$(leerer_tmp "$1")
  # GoogleTest's own scratch files (captured output) go there too.
  (cd "$1" && TMPDIR=$tmp TEST_TMPDIR=$tmp ctest --output-on-failure -j "${JOBS:-$(nproc)}") ||
    ergebnis=$?
  keine_reste "$tmp" || ergebnis=1
  return $ergebnis
}

CMAKE_OPTIONEN="${CMAKE_OPTIONEN:-} -DTB_NUR_ZEILEN=ON $GOLD" bash scripts/einrichten.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest_ohne_reste build

echo "== Durchlauf mit AddressSanitizer und UndefinedBehaviorSanitizer"
# The music is the first build's: its stamp, the generator's hash, tells the generator it
# is up to date, so it is not composed twice.
mkdir -p build-san/spiel
cp -a build/spiel/Ton build-san/spiel/
BAU=build-san CMAKE_OPTIONEN="${CMAKE_OPTIONEN:-} -DTB_NUR_ZEILEN=ON -DTB_SANITIZER=ON -DTB_BENCHMARKS=OFF $GOLD" \
  bash scripts/einrichten.sh
source scripts/sanitizer.sh
ctest_ohne_reste build-san

# That the fuzz targets still build with clang (scripts/fuzzen.sh) and run: the libraries
# they need and the targets only, at -O0 without debug information and without the
# sanitizers, which the pass above has; each target then runs every input of its corpus once.
echo "== Fuzz-Ziele mit clang"
FUZZ=1 BAU=build-fuzzprobe CMAKE_OPTIONEN="-DCMAKE_BUILD_TYPE=None -DTB_FUZZ_SANITIZER=OFF $GOLD" \
  bash scripts/einrichten.sh
for quelle in fuzz/ziel_*.cpp; do
  ziel=$(basename "$quelle" .cpp)
  ziel=${ziel#ziel_}
  # Each input by its absolute path: the targets work in a scratch folder of their own,
  # which they remove when the run ends.
  tmp=$(leerer_tmp fuzz_"$ziel")
  if ! TMPDIR=$tmp build-fuzzprobe/fuzz/fuzz_"$ziel" "$PWD"/fuzz/korpus/"$ziel"/* \
      >build-fuzzprobe/fuzz-"$ziel".log 2>&1; then
    tail -20 build-fuzzprobe/fuzz-"$ziel".log
    echo "fuzz_$ziel: Korpus nicht durchgelaufen"
    exit 1
  fi
  keine_reste "$tmp"
done
