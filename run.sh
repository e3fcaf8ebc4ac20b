#!/usr/bin/env bash
# Builds the program, prepares its data directory (default ./data) and starts it there.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/scripts/deps.sh"
stv_install_deps

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(stv_jobs)" --target stavarin stvprepare stavarin_sqlite

dir=${1:-./data}
mkdir -p "$dir"
"$build/tools/stvprepare" "$dir"
cd "$dir"
exec "$build/src/stavarin"
