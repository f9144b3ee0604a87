#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs the whole suite.
# The suite has its own tree, build-tests/, of the Testing build type (see
# cmake/VestranoBuild.cmake); build/ stays the program's Release tree.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES $VESTRANO_TEST_PACKAGES $VESTRANO_USERWALK_PACKAGES
vestrano_polish_locale
vestrano_preset tests
cd build-tests
# The suite writes registers of a few hundred megabytes (about a gigabyte at
# its peak): a failure for a full disk is told by the room there was.
df -h . "${TMPDIR:-/tmp}" || true
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
