# The sanitizer settings of every run in build-san (sourced by scripts/testen.sh and
# scripts/dauerlauf.sh). Leak checks on, with the fast unwinder: the programs free what
# they own before SDL goes down, so the suppressions need name only what SDL's own
# libraries keep, and the frame that calls the allocator names that library. The path is
# quoted: a checkout path with a space in it stays one value.
export ASAN_OPTIONS=detect_leaks=1
TB_QUELLEN=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LSAN_OPTIONS="suppressions='$TB_QUELLEN/tests/lsan_unterdrueckungen.txt':print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
