#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install $VESTRANO_BUILD_PACKAGES
vestrano_preset release
exec ./build/bin/vestrano
