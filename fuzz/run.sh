#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each one for a while (default 180 s each, or the
# seconds given as the first argument; further arguments name the harnesses to run).
# The seeds in fuzz/corpus/<name> are copied into build/fuzz/corpus/<name>, where the fuzzer adds what it
# finds; a crashing input is written to build/fuzz/artifacts/<name>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
# clang and its runtime are needed here only, not by the test run. -fsanitize=fuzzer links
# libclang_rt.fuzzer from libclang-rt-14-dev, which clang only recommends (deps.sh installs without
# recommends), so it is named here.
stv_packages+=(clang libclang-rt-14-dev)
stv_install_deps

seconds=${1:-180}
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(settings like query backup vyber)
jobs=${STV_JOBS:-$(stv_jobs)}

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSTAVARIN_SANITIZE=ON -DSTAVARIN_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export LANG=C.UTF-8
# Leaks of one input would stop the run; the replay test looks for them.
export ASAN_OPTIONS=detect_leaks=0
rc=0
for n in "${names[@]}"; do
    corpus="$build/corpus/$n"
    artifacts="$build/artifacts/$n/"
    mkdir -p "$corpus" "$artifacts"
    cp -n "$root/fuzz/corpus/$n"/* "$corpus"/
    log="$build/$n.log"
    echo "fuzz_$n: $seconds s, log in $log"
    if "$build/fuzz/fuzz_$n" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1; then
        :
    else
        rc=1
        echo "fuzz_$n: FAILED, input in $artifacts" >&2
    fi
    grep -E '^Done [0-9]+ runs' "$log" || tail -n 30 "$log"
done
exit $rc
