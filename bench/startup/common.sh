# What the start-up benchmarks share: the Release build, the settings file of a station in use,
# one timed start of a program, and the median of a column of figures. Sourced, not run.

build=build/release
declare -A percent=([600]=58 [800]=78 [1024]=100 [1280]=125)

# Makes the Release build of the programs named, as scripts/run.sh does.
build_programs() {
    bash scripts/deps.sh
    cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENMARRA_SANITIZE=OFF >/dev/null
    cmake --build $build --target "$@" >/dev/null
}

# A scratch folder for the runs, removed when the script ends.
make_scratch() {
    scratch=$(mktemp -d)
    chmod 700 "$scratch"
    trap 'rm -rf "$scratch"' EXIT
}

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

# One run of an executable in a fresh folder with the given settings file beside it: prints
# "first-paint-ms cpu-ms maxrss-kib ready-ms paints repaints" (the paints as "-" from a probe
# that does not count them). The start stamp is taken in the child shell just before exec, so
# loading the shared libraries is counted too.
run_once() {
    local executable=$1 width=$2 settings=$3 program folder line
    local window_width=$((1024 * percent[$width] / 100)) window_height=$((540 * percent[$width] / 100))
    program=$(basename "$executable")
    folder=$(mktemp -d "$scratch/run.XXXXXX")
    cp "$executable" "$folder/"
    cp "$settings" "$folder/$program.ini"
    line=$(cd "$folder" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 60 \
        bash -c 'BENCH_START_US=${EPOCHREALTIME/./} exec "$0" "$@"' "./$program" \
        "$window_width" "$window_height" 2>"$folder/stderr") || true
    if [[ ! $line =~ first_paint_ms=([0-9.]+)\ cpu_ms=([0-9.]+)\ maxrss_kib=([0-9]+)\ ready_ms=([0-9.]+)( paints=([0-9]+) repaints=([0-9]+))? ]]; then
        echo "$executable printed no figures: '$line'" >&2
        cat "$folder/stderr" >&2
        exit 1
    fi
    rm -rf "$folder"
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}" \
        "${BASH_REMATCH[6]:--} ${BASH_REMATCH[7]:--}"
}

# The median of a column sorted smallest first, leaving out the figures a probe did not take.
median() {
    awk '$1 != "-" { v[++n] = $1 } END {
        if (n == 0) print "-"; else print (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }'
}
fastest() { awk 'NR == 1'; }
