#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTENMARRA_SANITIZE=ON -DTENMARRA_WERROR=ON
cmake --build build/asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Further checks (the fuzzer) run first, so that the test summary closes the output.
for extra in scripts/test.d/*.sh; do
    if [[ -e "$extra" ]]; then bash "$extra"; fi
done

ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

