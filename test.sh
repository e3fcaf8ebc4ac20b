#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test
# under a virtual X display.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/scripts/deps.sh"
stv_install_deps

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTAVARIN_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(stv_jobs)"

cd "$build"
export LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --output-on-failure --timeout 600 -j "$(stv_jobs)" "$@"
