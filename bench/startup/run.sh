#!/usr/bin/env bash
# Times the start-up of the program against a one-label Qt program of the same window size,
# both offscreen, in the Release build that scripts/run.sh makes, at each of the four widths.
# Usage: bench/startup/run.sh [runs]   (default 20)
# Each run starts a copy of the executable in a fresh temporary folder with a settings file of a
# station in use beside it, so no run sees another's.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-20}
build=build/release
programs=(startup_minimal startup_tenmarra)
widths=(600 800 1024 1280)
declare -A percent=([600]=58 [800]=78 [1024]=100 [1280]=125)

bash scripts/deps.sh
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENMARRA_SANITIZE=OFF >/dev/null
cmake --build $build --target "${programs[@]}" >/dev/null

scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# A station in use: four named radios on two switches, named antennas, relay patterns, and
# named macro items on every band.
settings_for() {
    local width=$1 radio sw antenna band
    printf '[Main]\nAppWidth=%s\nMacroMode=0\n[Comm]\nUsbPort=\n[Names]\n' "$width"
    for radio in 1 2 3 4; do printf 'Radio%s=Station %s\n' $radio $radio; done
    printf '[Device]\n'
    for radio in 1 2 3 4; do
        printf 'Type_%s=1\nUnitId_%s=1\nSwitch_%s=%s\n' $radio $radio $radio $(((radio + 1) / 2))
    done
    for sw in 1 2; do
        printf '[Switch-%s]\n' $sw
        for antenna in {1..8}; do printf 'Antenna-%s=Tower %s beam %s\n' $antenna $sw $antenna; done
    done
    for radio in 1 2 3 4; do
        printf '[Radio%s]\n' $radio
        for antenna in {1..8}; do printf 'AntRelays%s=%s\n' $antenna $((1 << (antenna - 1))); done
    done
    for band in 160 80 40 20 15 10; do
        printf '[Macros-%s]\n' $band
        for antenna in {1..8}; do printf 'Name%s=%sm array %s\n' $antenna $band $antenna; done
    done
}

# One run: prints "first-paint-ms cpu-ms maxrss-kib ready-ms". The start stamp is taken in the child shell just
# before exec, so loading the shared libraries is counted too.
run_once() {
    local program=$1 width=$2 folder line
    local window_width=$((1024 * percent[$width] / 100)) window_height=$((540 * percent[$width] / 100))
    folder=$(mktemp -d "$scratch/run.XXXXXX")
    cp "$build/bench/startup/$program" "$folder/"
    settings_for "$width" >"$folder/$program.ini"
    line=$(cd "$folder" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 60 \
        bash -c 'BENCH_START_US=${EPOCHREALTIME/./} exec "$0" "$@"' "./$program" \
        "$window_width" "$window_height" 2>"$folder/stderr") || true
    if [[ ! $line =~ first_paint_ms=([0-9.]+)\ cpu_ms=([0-9.]+)\ maxrss_kib=([0-9]+)\ ready_ms=([0-9.]+) ]]; then
        echo "$program printed no figures: '$line'" >&2
        cat "$folder/stderr" >&2
        exit 1
    fi
    rm -rf "$folder"
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
}

# One unmeasured round warms the page cache; then the two programs take turns, so that a
# change in the machine's load touches both alike.
for program in "${programs[@]}"; do run_once "$program" 1024 >/dev/null; done
for ((i = 0; i < runs; i++)); do
    for width in "${widths[@]}"; do
        for program in "${programs[@]}"; do
            figures=$(run_once "$program" "$width")
            echo "$program $width $figures" >>"$scratch/figures"
        done
    done
done

# The figures in one column (3 first paint, 4 processor, 5 memory, 6 ready) of one program at
# one width, smallest first.
figures_of() {
    awk -v program="$1" -v width="$2" -v field="$3" \
        '$1 == program && $2 == width { print $field }' "$scratch/figures" | sort -g
}
median() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { awk 'NR == 1'; }
row() {
    local label=$1 width=$2 field=$3 pick=$4 scale=$5 goal=$6 minimal program
    minimal=$(figures_of startup_minimal "$width" "$field" | $pick)
    program=$(figures_of startup_tenmarra "$width" "$field" | $pick)
    awk -v label="$label" -v m="$minimal" -v p="$program" -v s="$scale" -v goal="$goal" \
        'BEGIN { printf "%-30s %9.1f %9.1f %6.2f %5s\n", label, m / s, p / s, p / m, goal }'
}

# The median of the ratios of each start of the program to the minimal start just before it:
# a pair runs under much the same load, so this swings less than the ratio of the medians.
paired_row() {
    local width=$1 ratio
    ratio=$(awk -v width="$width" '$2 == width && $1 == "startup_minimal" { m = $3 }
        $2 == width && $1 == "startup_tenmarra" { print $3 / m }' "$scratch/figures" |
        sort -g | median)
    printf "%-30s %9s %9s %6.2f %5s\n" "first paint, paired (ratio)" "" "" "$ratio" 1.2
}

echo "$runs runs each, offscreen, Release build," \
    "$(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
for width in "${widths[@]}"; do
    echo
    printf "%-30s %9s %9s %6s %5s\n" \
        "width $width ($((1024 * percent[$width] / 100)) x $((540 * percent[$width] / 100)))" \
        minimal tenmarra ratio goal
    row "first paint, median (ms)" "$width" 3 median 1 1.2
    paired_row "$width"
    row "first paint, fastest (ms)" "$width" 3 fastest 1 ""
    row "processor time, median (ms)" "$width" 4 median 1 ""
    row "peak memory, median (MiB)" "$width" 5 median 1024 1.3
    row "ready for input, median (ms)" "$width" 6 median 1 ""
done
