# The sanitizer settings of every run in build-san (sourced by scripts/testen.sh and
# scripts/dauerlauf.sh). Leak checks on, with the slow unwinder at every allocation: the
# SDL libraries keep no frame pointers, and only a whole stack names the owner that the
# suppressions forgive.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan_unterdrueckungen.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
