#!/usr/bin/env bash
# Installs what is missing, makes a Release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target tenmarra

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found. Start the program on a virtual display instead:"
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' $PWD/build/release/tenmarra"
    exit 1
fi
exec build/release/tenmarra
