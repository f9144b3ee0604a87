#!/usr/bin/env bash
# Builds the whole suite with its asserts on in a tree of its own,
# build-asserts/ (the build type Testing with -DVESTRANO_ASSERTS=ON; see
# cmake/VestranoBuild.cmake), and runs it: a Q_ASSERT, Q_ASSERT_X or assert()
# that fails anywhere, in a library, a plug-in or a test, stops its test,
# which fails with the assert's file and line in its output.
#
#   scripts/asserts.sh                  build, then run every test
#   scripts/asserts.sh -R tst_sql       build, then run the tests ctest selects
#
# VESTRANO_JOBS sets the number of parallel compile and test jobs (default:
# all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_TEST_PACKAGES

vestrano_build build-asserts Testing -DVESTRANO_BUILD_TESTS=ON -DVESTRANO_BUILD_BENCHMARKS=OFF \
    -DVESTRANO_ASSERTS=ON
cd build-asserts
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${VESTRANO_JOBS:-$(nproc)}" "$@"
