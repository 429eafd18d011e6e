#!/usr/bin/env bash
# Times the start-up of the program against a one-label Qt program of the same window size,
# both offscreen, in a Release build, at each of the four widths.
# Usage: bench/startup/run.sh [runs] [build-folder ...]   (default 20 runs, build/release)
# Without a build folder it makes the Release build that scripts/run.sh makes. Given folders
# (configured Release builds, of this tree or another), it builds the start-up programs in each
# and measures every one of them in turn beside the minimal window of the first, and then each
# against the first, start by start.
# Each run starts a copy of the executable in a fresh temporary folder with a settings file of a
# station in use beside it, so no run sees another's.
set -euo pipefail
cd "$(dirname "$0")/../.."

source bench/startup/common.sh

runs=${1:-20}
builds=("${@:2}")
targets=(startup_minimal startup_tenmarra)
widths=(600 800 1024 1280)

if ((${#builds[@]} == 0)); then
    build_programs "${targets[@]}"
    builds=("$build")
else
    for build in "${builds[@]}"; do cmake --build "$build" --target "${targets[@]}" >/dev/null; done
fi
make_scratch
for width in "${widths[@]}"; do settings_for "$width" >"$scratch/settings-$width.ini"; done

# What is measured: the minimal window (of the first build) and the program of each build.
labels=(minimal)
executables=("${builds[0]}/bench/startup/startup_minimal")
for i in "${!builds[@]}"; do
    labels+=("build$((i + 1))")
    executables+=("${builds[i]}/bench/startup/startup_tenmarra")
done

# One unmeasured round warms the page cache; then the programs take turns, so that a change in
# the machine's load touches all alike. The minimal window starts each round, and the builds
# take turns at going first.
for executable in "${executables[@]}"; do
    run_once "$executable" 1024 "$scratch/settings-1024.ini" >/dev/null
done
for ((round = 0; round < runs; round++)); do
    for width in "${widths[@]}"; do
        order=(0)
        for ((i = 0; i < ${#builds[@]}; i++)); do
            order+=($((1 + (i + round) % ${#builds[@]})))
        done
        for k in "${order[@]}"; do
            figures=$(run_once "${executables[k]}" "$width" "$scratch/settings-$width.ini")
            echo "${labels[k]} $width $round $figures" >>"$scratch/figures"
        done
    done
done

# The figures in one column (4 first paint, 5 processor, 6 memory, 7 ready, 8 paints,
# 9 repaints) of one program at one width, smallest first.
figures_of() {
    awk -v label="$1" -v width="$2" -v field="$3" \
        '$1 == label && $2 == width { print $field }' "$scratch/figures" | sort -g
}
most() { awk '$1 != "-" { v = $1; n++ } END { print n ? v : "-" }'; }
# A figure divided by scale, in a column, with the given decimals.
cell() {
    awk -v v="$1" -v s="$2" -v d="$3" \
        'BEGIN { if (v == "-") printf " %9s", "-"; else printf " %9." d "f", v / s }'
}

# One row: the figure of each program and, where a goal is given, the ratio of the first
# build's to the minimal's.
row() {
    local label=$1 width=$2 field=$3 pick=$4 scale=$5 goal=${6:-} name value minimal= first=
    printf "%-32s" "$label"
    for name in "${labels[@]}"; do
        value=$(figures_of "$name" "$width" "$field" | $pick)
        cell "$value" "$scale" 1
        if [[ $name == minimal ]]; then minimal=$value; fi
        if [[ $name == build1 ]]; then first=$value; fi
    done
    if [[ -z $goal ]]; then
        echo
        return
    fi
    awk -v m="$minimal" -v p="$first" -v goal="$goal" 'BEGIN { printf " %6.2f %5s\n", p / m, goal }'
}

# The ratios of one program's first paint to another's in the same round, one a line.
ratios() {
    awk -v top="$1" -v bottom="$2" -v width="$3" '
        $1 == top && (width == "" || $2 == width) { t[$2 " " $3] = $4 }
        $1 == bottom && (width == "" || $2 == width) { b[$2 " " $3] = $4 }
        END { for (k in t) if (k in b) print t[k] / b[k] }' "$scratch/figures"
}

# The median of the ratios of each start of a build to the minimal start of the same round: a
# pair runs under much the same load, so this swings less than the ratio of the medians.
paired_row() {
    local width=$1 name
    printf "%-32s %9s" "first paint, paired (ratio)" ""
    for name in "${labels[@]:1}"; do
        cell "$(ratios "$name" minimal "$width" | sort -g | median)" 1 2
    done
    printf " %6s %5s\n" "" 1.2
}

# A build against the first, start by start: the geometric mean of the ratios with its 95 %
# interval (from the spread of their logarithms), and their median.
versus_row() {
    local name=$1 width=$2 label=$3
    ratios "$name" build1 "$width" | sort -g | awk -v label="$label" '
        { l = log($1); s += l; ss += l * l; v[++n] = $1 }
        END {
            mean = s / n; sd = (n > 1) ? sqrt((ss - n * mean * mean) / (n - 1)) : 0
            half = 1.96 * sd / sqrt(n)
            mid = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
            printf "%-32s %6.3f (95 %% %5.3f to %5.3f), median %5.3f, %d pairs\n",
                label, exp(mean), exp(mean - half), exp(mean + half), mid, n
        }'
}

echo "$runs runs each, offscreen, Release builds," \
    "$(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
for i in "${!builds[@]}"; do echo "build$((i + 1)): ${builds[i]}"; done
for width in "${widths[@]}"; do
    echo
    printf "%-32s" "width $width ($((1024 * percent[$width] / 100)) x $((540 * percent[$width] / 100)))"
    for name in "${labels[@]}"; do printf " %9s" "$name"; done
    printf " %6s %5s\n" ratio goal
    row "first paint, median (ms)" "$width" 4 median 1 1.2
    paired_row "$width"
    row "first paint, fastest (ms)" "$width" 4 fastest 1
    row "processor time, median (ms)" "$width" 5 median 1
    row "peak memory, median (MiB)" "$width" 6 median 1024 1.3
    row "ready for input, median (ms)" "$width" 7 median 1
    row "paints until settled, median" "$width" 8 median 1
    row "repaints until settled, most" "$width" 9 most 1
    for name in "${labels[@]:2}"; do
        versus_row "$name" "$width" "first paint, $name / build1"
    done
done
if ((${#builds[@]} > 1)); then
    echo
    for name in "${labels[@]:2}"; do
        versus_row "$name" "" "all widths, $name / build1"
    done
fi
