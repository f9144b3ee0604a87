#!/usr/bin/env bash
# Builds the tests of the code that runs beside the window's thread (the
# document page and its preview, the record list's readings, the backup
# program) with ThreadSanitizer in
# a tree of its own, build-tsan/, and runs them, then prints every data race,
# lock taken in two orders or thread left running that the sanitizer found.
# Not part of the usual checks: the tests run several times slower.
#
#   scripts/threadsanitize.sh                       build, then run those tests
#   scripts/threadsanitize.sh tst_documentlist ...  build, then run the tests named
#
# Qt is not built with ThreadSanitizer. Its locks and waits that go through
# the C library (pthread mutexes and conditions, thread starts) are still
# followed, because calls from uninstrumented libraries are not ignored
# (ignore_noninstrumented_modules=0); the order its event queue and its
# thread pool give (futex locks) is told to the sanitizer by
# scripts/threadsanitize-qt.cpp, preloaded into the tests. Races made wholly by Qt's own code are left out
# after the run, as
# scripts/threadsanitize.supp says and counted in the summary; every race
# with an access of our own code is printed whole with its test, and one
# whose other access was lost from the sanitizer's history is printed apart
# for a person to judge. The script fails when a test fails or a race of our
# own is found; the whole output of the tests stands in
# build-tsan/threadsanitize.log.
#
# VESTRANO_JOBS sets the number of parallel compile and test jobs (default:
# all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_TEST_PACKAGES

# The tests of these folders, and these tests where the tree has them.
folders=(helper/documents/tests backup/tests)
others=(tst_documentsbesidethewindow tst_backupcopy tst_tableeditor)

# halt_on_error=0: every race of a test is reported, and the test then
# exits with status 66.
# die_after_fork=0: a test that has another program started
# (QProcess::startDetached forks the test, which has threads) is not
# stopped there by the sanitizer. With exitcode=0 such a stop would pass for
# the test's success with the rest of its functions unrun; every stop the
# sanitizer makes (a fatal error, a signal) is found in the output after the
# run and fails the script.
# Qt's own event dispatcher, not GLib's: its wake-ups between threads are
# then Qt's code too. Every race is reported and the tests exit as they
# would without the sanitizer; the reports are sorted after the run.
export QT_NO_GLIB=1
export TSAN_OPTIONS="ignore_noninstrumented_modules=0:exitcode=0:halt_on_error=0:die_after_fork=0:second_deadlock_stack=1:history_size=7:report_signal_unsafe=0${TSAN_OPTIONS:+:$TSAN_OPTIONS}"

# The test tree's build type with debugging information, so that each frame
# of a report names its file and line.
sanitizers="-fsanitize=thread"
debugging="-g"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=2G CCACHE_DEPEND=1
# A test under ThreadSanitizer runs up to ten times slower: it is given longer.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Testing -DVESTRANO_BUILD_TESTS=ON \
    -DVESTRANO_BUILD_BENCHMARKS=OFF -DVESTRANO_TEST_TIMEOUT=1800 \
    -DCMAKE_CXX_FLAGS="$sanitizers $debugging" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" -DCMAKE_MODULE_LINKER_FLAGS="$sanitizers" >/dev/null

registered=$(cd build-tsan && ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p')
if [ $# -gt 0 ]; then
    wanted=("$@")
else
    wanted=($(sed -n 's/^vestrano_add_test(\([A-Za-z0-9_]*\).*/\1/p' \
                  "${folders[@]/%//CMakeLists.txt}") "${others[@]}")
fi
tests=()
for test in "${wanted[@]}"; do
    if grep -qx "$test" <<<"$registered"; then
        tests+=("$test")
    elif [ $# -gt 0 ]; then
        echo "$test: no such test in this tree" >&2
        exit 2
    fi
done

# Only the tests run, and what they load, are built; and the hand-offs of
# Qt's event queue, preloaded into them.
cmake --build build-tsan --parallel "${VESTRANO_JOBS:-$(nproc)}" --target "${tests[@]}"
qt=(-I/usr/include/x86_64-linux-gnu/qt6 -I/usr/include/x86_64-linux-gnu/qt6/QtCore -lQt6Core)
command -v pkg-config >/dev/null && qt=($(pkg-config --cflags --libs Qt6Core))
g++ -std=c++17 -O1 -fPIC -shared scripts/threadsanitize-qt.cpp -o build-tsan/libthreadsanitize-qt.so \
    "${qt[@]}" -ldl

# QtTest stops a test function after five minutes of its own; the test's
# whole time is bounded by the timeout above instead.
export QTEST_FUNCTION_TIMEOUT=1800000
cd build-tsan
selection=$(IFS='|'; echo "^(${tests[*]})\$")
status=0
LD_PRELOAD=$PWD/libthreadsanitize-qt.so QT_QPA_PLATFORM=offscreen ctest --verbose --parallel "${VESTRANO_JOBS:-$(nproc)}" -R "$selection" \
    >threadsanitize.log 2>&1 || status=$?
sed -n '/tests passed/,$p' threadsanitize.log
awk -v rules=../scripts/threadsanitize.supp -f ../scripts/threadsanitize-reports.awk \
    threadsanitize.log || status=1
exit $status
