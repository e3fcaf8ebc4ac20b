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

# Each test program runs as a few gtest shards, every window shard on a virtual display of its own
# (tests/support/own-display). GTEST_SHUFFLE=1 (with GTEST_RANDOM_SEED=N to repeat an order) runs the
# cases of each shard in random order, which shows a test that depends on the one before it.
cd "$build"
export LANG=C.UTF-8
ctest --output-on-failure --timeout 600 -j "$(stv_jobs)" "$@"
