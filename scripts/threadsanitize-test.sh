#!/usr/bin/env bash
# Runs one test of the ThreadSanitizer tree (build-tsan/) and fails it when
# the sanitizer reports a race of our own in it or stops it: the test's own
# status, as CTest sees it, not only the summary of scripts/threadsanitize.sh.
# The tree's tests are started through it (VESTRANO_TEST_LAUNCHER, set by
# the preset "tsan").
#
# The sanitizer itself must not end a test on a report (exitcode=0,
# halt_on_error=0): Qt's own races, which it reports too, would fail every
# test. Its reports are sorted by the rules scripts/threadsanitize.sh uses
# (scripts/threadsanitize-reports.awk): a race with an access of our own, a
# lock taken in two orders, a thread left running, a stop fail the test; a
# race made wholly by Qt's code does not. The reports stand in the test's
# output as the sanitizer printed them; a failure adds one line naming it.
#
#   scripts/threadsanitize-test.sh TEST [ARGUMENTS...]
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
output=$(mktemp "${TMPDIR:-/tmp}/threadsanitize-test.XXXXXX")
trap 'rm -f "$output"' EXIT

"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

# The programs and libraries the tree built (scripts/threadsanitize.sh lists
# them): a report with none of them in it fails nothing.
modules=$scripts/../build-tsan/threadsanitize-modules
[ -r "$modules" ] || modules=
if ! sorted=$(awk -v rules="$scripts/threadsanitize.supp" -v modules="$modules" -f "$scripts/threadsanitize-reports.awk" "$output"); then
    # The count alone: the reports are above, and the run's summary sorts
    # them again from this output.
    echo "ThreadSanitizer check failed this test: $(tail -n 1 <<<"$sorted")$(grep -q '^Tests stopped by the sanitizer' <<<"$sorted" && echo ', stopped by the sanitizer')"
    [ "$status" -eq 0 ] && status=66
fi
exit "$status"
