#!/usr/bin/env bash
# Builds the receive-path fuzzer with clang in its own build folder and runs it for 30 seconds
# from the seed frames. New inputs go to a scratch folder, not into the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTENMARRA_FUZZ=ON >/dev/null
cmake --build build/fuzz --target fuzz_receive

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=build/fuzz/fuzz_receive.log
if ! build/fuzz/fuzz/fuzz_receive -max_total_time=30 -max_len=4096 -print_final_stats=1 \
    "$scratch" fuzz/corpus >"$log" 2>&1; then
    cat "$log"
    echo "fuzz_receive found a fault (see above)"
    exit 1
fi
grep -E '^Done [0-9]+ runs' "$log" | sed 's/^/fuzz_receive: /'
