#!/usr/bin/env bash
# Times the start-up of the program against a one-label Qt program, both offscreen, in the
# Release build that scripts/run.sh makes.
# Usage: bench/startup/run.sh [runs]   (default 20)
# Each run starts a copy of the executable in a fresh temporary folder, so the settings file
# beside it is always a first start and no run sees another's.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-20}
build=build/release
programs=(startup_minimal startup_tenmarra)

bash scripts/deps.sh
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENMARRA_SANITIZE=OFF >/dev/null
cmake --build $build --target "${programs[@]}" >/dev/null

scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# One run: prints "wall-ms cpu-ms maxrss-kib". The start stamp is taken in the child shell just
# before exec, so loading the shared libraries is counted too.
run_once() {
    local program=$1 folder line
    folder=$(mktemp -d "$scratch/run.XXXXXX")
    cp "$build/bench/startup/$program" "$folder/"
    line=$(cd "$folder" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 60 \
        bash -c 'BENCH_START_US=${EPOCHREALTIME/./} exec "$0"' "./$program" \
        2>"$folder/stderr") || true
    if [[ ! $line =~ first_paint_ms=([0-9.]+)\ cpu_ms=([0-9.]+)\ maxrss_kib=([0-9]+) ]]; then
        echo "$program printed no figures: '$line'" >&2
        cat "$folder/stderr" >&2
        exit 1
    fi
    rm -rf "$folder"
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}"
}

# One unmeasured round warms the page cache; then the two programs take turns, so that a
# change in the machine's load touches both alike.
for program in "${programs[@]}"; do run_once "$program" >/dev/null; done
for ((i = 0; i < runs; i++)); do
    for program in "${programs[@]}"; do
        figures=$(run_once "$program")
        echo "$program $figures" >>"$scratch/figures"
    done
done

# The figures in one column (2 wall, 3 processor, 4 memory) of one program, smallest first.
figures_of() {
    awk -v program="$1" -v field="$2" '$1 == program { print $field }' "$scratch/figures" | sort -g
}
median() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { awk 'NR == 1'; }
row() {
    local label=$1 field=$2 pick=$3 scale=$4 goal=$5 minimal program
    minimal=$(figures_of startup_minimal "$field" | $pick)
    program=$(figures_of startup_tenmarra "$field" | $pick)
    awk -v label="$label" -v m="$minimal" -v p="$program" -v s="$scale" -v goal="$goal" \
        'BEGIN { printf "%-30s %9.1f %9.1f %6.2f %5s\n", label, m / s, p / s, p / m, goal }'
}

echo "$runs runs each, offscreen, Release build," \
    "$(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
printf "%-30s %9s %9s %6s %5s\n" "" minimal tenmarra ratio goal
row "first paint, median (ms)" 2 median 1 1.5
row "first paint, fastest (ms)" 2 fastest 1 ""
row "processor time, median (ms)" 3 median 1 ""
row "peak memory, median (MiB)" 4 median 1024 1.3
