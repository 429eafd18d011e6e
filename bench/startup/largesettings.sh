#!/usr/bin/env bash
# Times the program's start-up on a settings file of about 1 MB against the settings file of a
# station in use, offscreen, in the Release build that scripts/run.sh makes, at width 1024.
# Usage: bench/startup/largesettings.sh [runs]   (default 20)
# The start-up reads the file once, whatever its size; what a larger file costs is that read.
set -euo pipefail
cd "$(dirname "$0")/../.."

source bench/startup/common.sh

runs=${1:-20}
width=1024
program=startup_tenmarra

# The station in use, then the set-ups an operator keeps in the same file under other section
# names (other contests, other antennas), each with every macro group named and assigned, until
# the file holds about a megabyte.
large_settings_for() {
    local width=$1 setup=0 band item
    settings_for "$width"
    while ((setup++ < 105)); do
        printf '; set-up %s, kept for the next season\n' $setup
        for band in Direct 160 80 75 60 40 30 20 17 15 12 10 6 'Rx Ants' Presets; do
            printf '[Macros-%s set-up %s]\n' "$band" $setup
            for item in {1..8}; do
                printf 'Name%s=%s array %s\nController1-%s=%s\nController2-%s=0\n' \
                    $item "$band" $item $item $((item % 11)) $item
                printf 'Address1-%s=%s\nAddress2-%s=1\n' $item $((item % 4 + 1)) $item
            done
        done
    done
}

build_programs "$program"
make_scratch
settings_for "$width" >"$scratch/normal.ini"
large_settings_for "$width" >"$scratch/large.ini"

# One unmeasured run warms the page cache; then the two files take turns.
run_once "$build/bench/startup/$program" "$width" "$scratch/normal.ini" >/dev/null
for ((i = 0; i < runs; i++)); do
    for file in normal large; do
        echo "$file $(run_once "$build/bench/startup/$program" "$width" "$scratch/$file.ini")" >>"$scratch/figures"
    done
done

# The median of one column (2 first paint, 5 ready) for one file.
median_of() {
    awk -v file="$1" -v field="$2" '$1 == file { print $field }' "$scratch/figures" | sort -g | median
}
row() {
    local label=$1 field=$2 normal large
    normal=$(median_of normal "$field")
    large=$(median_of large "$field")
    awk -v label="$label" -v n="$normal" -v l="$large" \
        'BEGIN { printf "%-30s %9.1f %9.1f %6.2f\n", label, n, l, l / n }'
}

echo "$runs runs each, offscreen, Release build, width $width," \
    "$(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
printf "%-30s %9s %9s %6s\n" "settings file" \
    "$(($(stat -c %s "$scratch/normal.ini") / 1024)) KiB" \
    "$(($(stat -c %s "$scratch/large.ini") / 1024)) KiB" ratio
row "first paint, median (ms)" 2
row "ready for input, median (ms)" 5
