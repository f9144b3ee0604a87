#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# in a tree of its own, build-sanitize/, and runs it. A memory error, a leak
# (LeakSanitizer is on) or undefined behaviour fails the test it happens in;
# the report stands in that test's output. So does a report of a program the
# test started (the lock holder, the kill trials' second processes, the
# program itself): each writes its reports to a file of
# build-sanitize/sanitizer-reports/<test>.<pid>/ (TestEnvironment), which the
# test prints at its end, failing. Leaks inside Qt, fontconfig and the
# system libraries are suppressed in scripts/sanitize.supp, each with its
# reason.
#
#   scripts/sanitize.sh                  build, then run every test
#   scripts/sanitize.sh -R tst_table     build, then run the tests ctest selects
#
# It ends with how many tests ran and failed and every sanitizer report by
# the test it stands in, and fails unless there were none; the whole output
# of the tests is in build-sanitize/Testing/Temporary/LastTest.log.
# VESTRANO_JOBS sets the number of parallel compile and test jobs (default:
# all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_TEST_PACKAGES
vestrano_polish_locale

# Each program is its own process, so a leak is reported at its exit and
# fails it: a test, and the tools the build itself runs.
# Allocations are unwound through frame pointers: Qt's libraries keep none,
# so a leak's stack may stop at the first library frame, but it names the
# function that allocated and the suite runs about four times faster than
# with whole stacks. For the whole stack of a leak, run its test again with
#   ASAN_OPTIONS=fast_unwind_on_malloc=0 scripts/sanitize.sh -R tst_name
# (options set by the caller come last and win).
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# The preset "sanitize" (CMakePresets.json): the test tree's build type
# (light optimisation keeps the run short) with frame pointers for whole
# stacks and debugging information, so that each frame of a report names its
# file and line; undefined behaviour stops the program, and so does a broken
# assert. A sanitized test runs a few times slower: it is given longer.
vestrano_preset sanitize

# QtTest stops a test function after five minutes of its own; the test's
# whole time is bounded by the timeout above instead.
export QTEST_FUNCTION_TIMEOUT=1200000
cd build-sanitize
# The reports of the programs the tests start, this run's alone.
export VESTRANO_SANITIZER_REPORTS=$PWD/sanitizer-reports
rm -rf "$VESTRANO_SANITIZER_REPORTS"
mkdir -p "$VESTRANO_SANITIZER_REPORTS" Testing
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${VESTRANO_JOBS:-$(nproc)}" "$@" \
    | tee Testing/sanitize.out || status=$?

# A report of AddressSanitizer or LeakSanitizer ends with its SUMMARY line,
# one of UndefinedBehaviorSanitizer starts with "runtime error:" (and is
# never summed up where it stops the program): each counted by the test
# whose output holds it; a report of a program a test started counts there
# too. The children's report files stay in their folder, also one written
# after its test ended.
echo
echo "== Sanitizer run: $(grep -E 'tests passed|tests failed' Testing/sanitize.out | tail -n 1)"
echo "== Sanitizer reports by test:"
awk '
    /^[0-9]+\/[0-9]+ Test: / { test = $3 }
    /^SUMMARY: (Address|Leak)Sanitizer|: runtime error: / { count[test]++; total++ }
    END {
        for (t in count) printf "   %s: %d\n", t, count[t]
        if (!total) print "   none"
        exit total > 0
    }' Testing/Temporary/LastTest.log || status=1
echo "== Report files of the programs the tests started:"
children=$(find "$VESTRANO_SANITIZER_REPORTS" -type f -size +0 | sort)
echo "${children:-none}" | sed "s|^|   |"
[ -z "$children" ] || status=1
exit $status
