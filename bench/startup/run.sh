#!/usr/bin/env bash
# Times the start-up of the program against a one-label Qt program of the same window size,
# both offscreen, in the Release build that scripts/run.sh makes, at each of the four widths.
# Usage: bench/startup/run.sh [runs]   (default 20)
# Each run starts a copy of the executable in a fresh temporary folder with a settings file of a
# station in use beside it, so no run sees another's.
set -euo pipefail
cd "$(dirname "$0")/../.."

source bench/startup/common.sh

runs=${1:-20}
programs=(startup_minimal startup_tenmarra)
widths=(600 800 1024 1280)

build_programs "${programs[@]}"
make_scratch
for width in "${widths[@]}"; do settings_for "$width" >"$scratch/settings-$width.ini"; done

# One unmeasured round warms the page cache; then the two programs take turns, so that a
# change in the machine's load touches both alike.
for program in "${programs[@]}"; do
    run_once "$program" 1024 "$scratch/settings-1024.ini" >/dev/null
done
for ((i = 0; i < runs; i++)); do
    for width in "${widths[@]}"; do
        for program in "${programs[@]}"; do
            figures=$(run_once "$program" "$width" "$scratch/settings-$width.ini")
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
