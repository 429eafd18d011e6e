#!/usr/bin/env bash
# Builds the fuzzers with clang in their own build folder and runs each for 20 seconds from its
# seed files: the receive path from the seed frames, the settings file from the seed files.
# New inputs go to scratch folders, not into the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTENMARRA_FUZZ=ON >/dev/null
cmake --build build/fuzz --target fuzz_receive fuzz_settings

run() {
    local name=$1 seeds=$2
    local scratch log=build/fuzz/$name.log
    scratch=$(mktemp -d)
    if ! build/fuzz/fuzz/"$name" -max_total_time=20 -max_len=4096 -print_final_stats=1 \
        "$scratch" "$seeds" >"$log" 2>&1; then
        rm -rf "$scratch"
        cat "$log"
        echo "$name found a fault (see above)"
        exit 1
    fi
    rm -rf "$scratch"
    grep -E '^Done [0-9]+ runs' "$log" | sed "s/^/$name: /"
}

run fuzz_receive fuzz/corpus
run fuzz_settings fuzz/corpus-settings
