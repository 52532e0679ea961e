#!/usr/bin/env bash
# Start-up time of Zarvo's main window against a bare Qt window with one
# button, both offscreen and both ended right after their window is shown,
# each run timed from process start to exit; then the peak memory of one
# run of each, from /usr/bin/time.
#   benchmarks/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
runs=${2:-20}
cmake --build "$build_dir" --target startup_window bare_window >&2

export QT_QPA_PLATFORM=offscreen
# Settings of a folder of our own: the user's settings stay out of it.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

measure() {
    local name=$1 program=$2
    "$program" 2>/dev/null # warm the file cache
    local total=0 best=0 worst=0
    for _ in $(seq "$runs"); do
        local start end ms
        start=$(date +%s%N)
        "$program" 2>/dev/null
        end=$(date +%s%N)
        ms=$(((end - start) / 1000))
        total=$((total + ms))
        if [ "$best" -eq 0 ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
        if [ "$ms" -gt "$worst" ]; then worst=$ms; fi
    done
    local rss
    rss=$(/usr/bin/time -f %M "$program" 2>&1 >/dev/null | tail -n 1)
    awk -v name="$name" -v total="$total" -v runs="$runs" -v best="$best" -v worst="$worst" \
        -v rss="$rss" 'BEGIN {
            printf "%-12s mean %6.1f ms   min %6.1f ms   max %6.1f ms   peak RSS %5.1f MB\n",
                name, total / runs / 1000, best / 1000, worst / 1000, rss / 1024
        }'
}

echo "start to window shown, $runs runs each (QT_QPA_PLATFORM=offscreen)"
measure "bare window" "$build_dir/bin/bare_window"
measure "zarvo" "$build_dir/bin/startup_window"
