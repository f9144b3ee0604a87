#!/usr/bin/env bash
# Builds the whole suite with ThreadSanitizer in a tree of its own,
# build-tsan/, and runs every test of it but the user walks, then prints
# every data race, lock taken in two orders or thread left running that the
# sanitizer found, and how many tests ran. Not part of the usual checks: the
# tests run several times slower.
#
#   scripts/threadsanitize.sh                       build, then run every test but the user walks
#   scripts/threadsanitize.sh tst_documentlist ...  build, then run the tests named
#
# The user walks (ctest label "userwalk": the built program under Xvfb, driven
# through its accessibility tree by a walker with deadlines for what it
# types and chooses) are left out of the whole run, and the output says how
# many: slowed by the sanitizer the program misses the walker's deadlines,
# so they fail on time alone, and what they add is the program under Qt's
# accessibility bridge, whose reports are the D-Bus library's own (its
# thread and the window's handing its connection over through Qt's futex
# locks). The suite's own tests run the same windows offscreen. A walk named
# on the command line is run.
#
# Before the tests, a program of three planted races (scripts/threadsanitize-
# selfcheck.cpp: a plain field, the bytes of a QByteArray whose reads and
# writes are both made inside Qt's library, and a field a QThread's work
# writes while the thread that started it reads it) is run and its report
# sorted as the tests' are: unless exactly those three are reported as our
# own, the sorting would hide races, or the orders told the sanitizer would
# hide them or miss a hand-over it makes beside them (a QThread's work read
# after its end, a pool's work taken after a semaphore, a queued call's
# event read by an event filter, shared text let go before Qt's code frees
# its last copy), and the script fails; the last copy freed inside a
# QVariant must be sorted as the last release of shared data it is, the
# C library's time zone read again by two threads (tzset, under a lock of
# the C library's own) as the C library's; the event of a thread's
# finished() that Qt's code made on the ending thread, read by an event
# filter and deleted where it is delivered before the emission has ended,
# is sorted as Qt's (the receiving thread takes its posted events without
# waiting for the wake-up, which would order them, so the report is made
# every run); a folder listed by Qt's file-system model, whose file-
# information thread (Qt's code alone on its stack) makes the files' details
# that Qt's code reads and frees in an event loop a function of ours runs,
# as a file dialog's does, is sorted as Qt's: the function's frame is the
# caller that entered Qt, not an access; a QReadWriteLock two threads meet
# on first in the program, whose private part Qt's code makes on one (the
# first block of Qt's free list of them) and the lock's code locks on the
# other, is sorted as Qt's. The QByteArray race stays ours: the thread that
# fills it runs a function of ours.
#
# Qt is not built with ThreadSanitizer. Its locks and waits that go through
# the C library (pthread mutexes and conditions, thread starts) are still
# followed, because calls from uninstrumented libraries are not ignored
# (ignore_noninstrumented_modules=0); the order its event queue and its
# thread pool, its semaphores and the end of its threads give (futex locks)
# is told to the sanitizer by scripts/threadsanitize-qt.cpp, preloaded into
# the tests. A race is left out
# after the run as Qt's own (and counted in the summary) only when no frame
# of our code is among the first frames of either access, Qt's code being
# what scripts/threadsanitize.supp names (a race made inside the C library
# on what it keeps under its own lock, named there too, is left out and
# counted the same way); every other race is printed whole
# with its test, and one
# whose other access was lost from the sanitizer's history is printed apart
# for a person to judge. A test in which a race of our own is reported, or
# which the sanitizer stopped, fails by its own status: the tests are
# started through scripts/threadsanitize-test.sh, which sorts their reports
# by the same rules. The script fails when a test fails or a race of our
# own is found (each test with one is named as failed by it); the whole
# output of the tests stands in build-tsan/threadsanitize.log.
# A report is ours only when a frame of a program or library built in
# build-tsan/ stands in it (their names are listed after the build, in
# build-tsan/threadsanitize-modules): one with no such frame, of another
# program or of another library alone, is counted apart and fails nothing.
#
# VESTRANO_JOBS sets the number of parallel compile and test jobs (default:
# all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_TEST_PACKAGES
vestrano_polish_locale

# halt_on_error=0, exitcode=0: every race of a test is reported and none
# ends it; the tests' launcher (scripts/threadsanitize-test.sh, the preset's
# VESTRANO_TEST_LAUNCHER) sorts a test's reports as the summary below does
# and fails the test with one of our own.
# die_after_fork=0: a test that has another program started
# (QProcess::startDetached forks the test, which has threads) is not
# stopped there by the sanitizer. With exitcode=0 such a stop would pass for
# the test's success with the rest of its functions unrun; every stop the
# sanitizer makes (a fatal error, a signal) is found in the test's output by
# the launcher and fails the test, and again after the run, failing the
# script.
# handle_segv=0, handle_sigbus=0: a deadly signal is the program's own to
# take, as it is without the sanitizer: a program that logs its crash (the
# programs' crash handler, whose test crashes them on purpose) does, and a
# test that crashes ends by the signal, which fails it, rather than by the
# sanitizer's stop with the status races are given (0).
# A program under a file-size limit below 512 KiB does not start here: the
# sanitizer's start-up writes a 512 KiB file of its own (in TMPDIR, removed at
# once) and maps it whole over the shadow of the read-only data, and a write
# cut short by the limit leaves a mapping past the file's end, whose first
# reading there ends the program by SIGBUS (no option turns it off). The
# tests' child programs refuse such a limit in this build
# (ChildProgram::smallestFileSizeLimit), and their limits lie above it.
# Qt's own event dispatcher, not GLib's: its wake-ups between threads are
# then Qt's code too.
export QT_NO_GLIB=1
export TSAN_OPTIONS="ignore_noninstrumented_modules=0:exitcode=0:halt_on_error=0:die_after_fork=0:second_deadlock_stack=1:history_size=7:report_signal_unsafe=0:handle_segv=0:handle_sigbus=0${TSAN_OPTIONS:+:$TSAN_OPTIONS}"

# The preset "tsan" (CMakePresets.json): the test tree's build type with
# debugging information, so that each frame of a report names its file and
# line, and with its asserts on. A test under ThreadSanitizer runs up to ten
# times slower: it is given longer.
vestrano_ccache
cmake --preset tsan >/dev/null

registered=$(cd build-tsan && ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p')
walks=$(cd build-tsan && ctest -N -L '^userwalk$' | sed -n 's/^ *Test *#[0-9]*: *//p')
if [ $# -gt 0 ]; then
    tests=()
    for test in "$@"; do
        if ! grep -qx "$test" <<<"$registered"; then
            echo "$test: no such test in this tree" >&2
            exit 2
        fi
        tests+=("$test")
    done
    # Only the tests named, and what they load, are built: a test that is a
    # program of this tree by its target (the test's name); a test that is a
    # script (nestedloops, nestedloops_selfcheck, releaseseams: checks of the
    # sources, run by CTest as in every tree and through the same launcher,
    # so that a report in what they start is sorted as a program's is) by the
    # programs of this tree its command names, none of them today.
    targets=()
    for test in "${tests[@]}"; do
        if ninja -C build-tsan -t query "$test" >/dev/null 2>&1; then
            targets+=("$test")
            continue
        fi
        for word in $(cd build-tsan && ctest -N -V -R "^$test\$" \
                          | sed -n 's/^[0-9]*: Test command: //p' | tr -d '"'); do
            file=${word#"$PWD/build-tsan/"}
            if [ "$file" != "$word" ] && ninja -C build-tsan -t query "$file" >/dev/null 2>&1; then
                targets+=("$file")
            fi
        done
    done
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build build-tsan --parallel "${VESTRANO_JOBS:-$(nproc)}" --target "${targets[@]}"
    fi
else
    tests=($(grep -vxF -f <(echo "$walks") <<<"$registered"))
    cmake --build build-tsan --parallel "${VESTRANO_JOBS:-$(nproc)}"
fi

# The hand-offs of Qt's event queue, preloaded into the tests; the program of
# planted races.
qt=(-I/usr/include/x86_64-linux-gnu/qt6 -I/usr/include/x86_64-linux-gnu/qt6/QtCore -lQt6Core)
command -v pkg-config >/dev/null && qt=($(pkg-config --cflags --libs Qt6Core))
g++ -std=c++17 -O1 -fPIC -shared scripts/threadsanitize-qt.cpp -o build-tsan/libthreadsanitize-qt.so \
    "${qt[@]}" -ldl
# The program of planted races lists a folder with Qt's file-system model
# (QtGui) as a file dialog does.
qtgui=(-I/usr/include/x86_64-linux-gnu/qt6/QtGui -lQt6Gui)
command -v pkg-config >/dev/null && qtgui=($(pkg-config --cflags --libs Qt6Gui))
g++ -std=c++17 -O0 -g -fPIC -fsanitize=thread scripts/threadsanitize-selfcheck.cpp \
    -o build-tsan/threadsanitize-selfcheck "${qt[@]}" "${qtgui[@]}"

# The programs and libraries this tree built, by the names the sanitizer gives
# a frame's module: a report with none of them is not ours.
find build-tsan -path build-tsan/CMakeFiles -prune -o -type f \( -name '*.so' -o -perm -u+x \) -printf '%f\n' \
    | grep -vE '\.(sh|py|cmake)$' | sort -u >build-tsan/threadsanitize-modules

# QtTest stops a test function after five minutes of its own; the test's
# whole time is bounded by the timeout above instead.
export QTEST_FUNCTION_TIMEOUT=1800000
cd build-tsan
status=0

# The planted races, told as the tests' output is ("N: ..." lines of test N).
{
    echo "0: Test command: threadsanitize-selfcheck"
    LD_PRELOAD=$PWD/libthreadsanitize-qt.so ./threadsanitize-selfcheck 2>&1 | sed 's/^/0: /' || true
} >threadsanitize-selfcheck.log
selfcheck=$(awk -v rules=../scripts/threadsanitize.supp -v modules=threadsanitize-modules -f ../scripts/threadsanitize-reports.awk \
                threadsanitize-selfcheck.log || true)
if grep -qx "3 report(s) with an access of our own" <<<"$selfcheck" \
   && grep -qi "plantedField" <<<"$selfcheck" && grep -q "QByteArray::fill" <<<"$selfcheck" \
   && grep -qi "plantedInThread" <<<"$selfcheck" \
   && grep -q "implicitly shared data, freed by Qt's code, left out (2)" <<<"$selfcheck" \
   && grep -q "the C library on what it keeps under its own lock, left out (1)" <<<"$selfcheck" \
   && grep -q "^  [1-9][0-9]*  an event (a queued call and its arguments) made by Qt's code on another thread" \
           <<<"$selfcheck" \
   && grep -q "#[0-9]* eventFilter .*threadsanitize-selfcheck\.cpp" threadsanitize-selfcheck.log \
   && grep -q "^  [1-9][0-9]*  memory of a thread running Qt's code alone, met by Qt's code on another thread" \
           <<<"$selfcheck" \
   && grep -q "^  [1-9][0-9]*  a QReadWriteLock's private part from Qt's free list" <<<"$selfcheck"; then
    echo "Self-check: the three planted races (a plain field, a QByteArray's bytes, a QThread's field) reported, nothing else;"
    echo "  the ordered hand-overs (a queued call's event, shared text let go) not reported, the one in a QVariant and a"
    echo "  weak reference let go sorted as Qt's, the C library's time zone read by two threads as the C library's;"
    echo "  a thread's finished() read at its delivery, and a folder listed by Qt's file-information thread, as Qt's;"
    echo "  a QReadWriteLock's private part made by one thread and locked by another as Qt's"
else
    echo "Self-check FAILED: the planted races were not reported as our own, or more was:"
    echo "$selfcheck"
    status=1
fi
# The same reports, as if the program that made them were not one this tree
# built (its name not in the list): none of them is ours.
foreign=$(awk -v rules=../scripts/threadsanitize.supp -v modules=/dev/null -f ../scripts/threadsanitize-reports.awk \
              threadsanitize-selfcheck.log || true)
counted=$(sed -n 's/^Reports with no frame of a program or library of this tree, left out (\([0-9]*\)):$/\1/p' <<<"$foreign")
if grep -qx "0 report(s) with an access of our own" <<<"$foreign" && [ "${counted:-0}" -ge 3 ]; then
    echo "  the same reports of a program this tree did not build are counted apart, none as our own"
else
    echo "Self-check FAILED: reports of a program this tree did not build were counted as our own:"
    echo "$foreign"
    status=1
fi
# The tests' launcher fails the program that makes the planted races, and
# passes it with the ordered hand-overs alone.
launcher=../scripts/threadsanitize-test.sh
if LD_PRELOAD=$PWD/libthreadsanitize-qt.so "$launcher" ./threadsanitize-selfcheck >/dev/null 2>&1; then
    echo "Self-check FAILED: the planted races did not fail the program that made them"
    status=1
elif ! LD_PRELOAD=$PWD/libthreadsanitize-qt.so "$launcher" ./threadsanitize-selfcheck hand-overs >/dev/null 2>&1; then
    echo "Self-check FAILED: the ordered hand-overs alone failed the program that made them"
    status=1
else
    echo "  the planted races fail the program that makes them (its exit status), the hand-overs alone do not"
fi

selection=$(IFS='|'; echo "^(${tests[*]})\$")
LD_PRELOAD=$PWD/libthreadsanitize-qt.so QT_QPA_PLATFORM=offscreen ctest --verbose --parallel "${VESTRANO_JOBS:-$(nproc)}" -R "$selection" \
    >threadsanitize.log 2>&1 || status=$?
ran=$(grep -c '^ *[0-9]*/[0-9]* Test *#[0-9]*: ' threadsanitize.log || true)
echo "Tests run: $ran of the ${#tests[@]} selected ($(wc -w <<<"$registered") in the tree)"
[ $# -eq 0 ] && [ -n "$walks" ] \
    && echo "Left out: the $(wc -w <<<"$walks") user walks (label userwalk), which miss their deadlines under the sanitizer"
sed -n '/tests passed/,$p' threadsanitize.log
awk -v rules=../scripts/threadsanitize.supp -v modules=threadsanitize-modules -f ../scripts/threadsanitize-reports.awk \
    threadsanitize.log || status=1
exit $status
