#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test
# on virtual X displays.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/scripts/deps.sh"
stv_install_deps
"$root/scripts/check-format.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTAVARIN_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(stv_jobs)"

# Every window test runs on a virtual display of its own (tests/support/own-display).
cd "$build"
export LANG=C.UTF-8
ctest --output-on-failure --timeout 600 -j "$(stv_jobs)" "$@"
