#!/usr/bin/env bash
# Start-up of Kavero against the floor: a bare Qt widget program of the same
# window size that shows three lines of text, built the same way. The size is
# the one Kavero reports for the window of its own first frame (a warm-up run
# asks for it), so that both fill and send as many pixels. A run is
# timed from exec to the first frame with content, which each program
# reports (with the wall-clock time of the moment the frame has gone to the
# display) before it ends; the time to its end is shown as well. The two run
# in turn, many times; the figures are the medians of the pairwise ratios of
# wall time and of peak memory (RSS).
#
#   scripts/startup-bench.sh [BUILD_DIR] [RUNS] [first|kept]
#
# Needs an X server in DISPLAY (e.g. Xvfb with a window manager). The
# user's own settings are not touched. "first" (the default): every run
# starts without settings, as the very first start does. "kept": every run
# starts with the settings the warm-up run left (the window's place and
# size), as every later start does.
set -euo pipefail
build=${1:-build/release}
runs=${2:-30}
mode=${3:-first}
[ "$mode" = first ] || [ "$mode" = kept ] || { echo "mode is first or kept, not $mode" >&2; exit 2; }
kavero="$build/Kavero"
floor="$build/tools/kavero-bare-qt"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server first" >&2; exit 2; }
[ -x "$kavero" ] && [ -x "$floor" ] || { echo "build $kavero and $floor first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "seconds_to_first_frame peak_kib seconds_to_end".
run() {
    local start end frame
    rm -rf "$work/config"
    [ -d "$work/kept" ] && cp -r "$work/kept" "$work/config"
    start=$EPOCHREALTIME
    XDG_CONFIG_HOME="$work/config" KAVERO_END_AFTER_FIRST_PAINT=1 /usr/bin/time -f %M -o "$work/rss" "$@" >"$work/out" 2>/dev/null
    end=$EPOCHREALTIME
    frame=$(awk '$1 == "first" && $2 == "frame" { print $3; exit }' "$work/out")
    [ -n "$frame" ] || { echo "$1 reported no first frame" >&2; exit 1; }
    awk -v s="$start" -v f="$frame" -v e="$end" -v m="$(tail -n 1 "$work/rss")" 'BEGIN { print f - s, m, e - s }'
}

# Warm the caches once for each; the first run tells the size of Kavero's first frame.
run "$kavero" >/dev/null
size=$(awk '$1 == "first" && $2 == "frame" { print $4; exit }' "$work/out")
if [ "$mode" = kept ]; then
    [ -d "$work/config" ] || { echo "$kavero kept no settings" >&2; exit 1; }
    cp -r "$work/config" "$work/kept"
fi
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "$kavero reported no size of its first frame" >&2; exit 1; }
run "$floor" --text --size "$size" >/dev/null
for i in $(seq 1 "$runs"); do
    read -r kt km ke < <(run "$kavero")
    read -r ft fm fe < <(run "$floor" --text --size "$size")
    echo "$kt $km $ft $fm $ke $fe"
done >"$work/pairs"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "runs:                 $runs pairs, alternating; window $size; $mode start"
echo "Kavero median:        $(awk '{ print $1 * 1000 }' "$work/pairs" | median) ms, $(awk '{ print $2 }' "$work/pairs" | median) KiB"
echo "floor median:         $(awk '{ print $3 * 1000 }' "$work/pairs" | median) ms, $(awk '{ print $4 }' "$work/pairs" | median) KiB"
spread() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f .. %.3f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }
echo "time ratio (median):  $(awk '{ print $1 / $3 }' "$work/pairs" | median)  (quartiles $(awk '{ print $1 / $3 }' "$work/pairs" | spread))"
echo "RSS ratio (median):   $(awk '{ print $2 / $4 }' "$work/pairs" | median)"
echo "to the end of each:   $(awk '{ print $5 * 1000 }' "$work/pairs" | median) ms against $(awk '{ print $6 * 1000 }' "$work/pairs" | median) ms, ratio $(awk '{ print $5 / $6 }' "$work/pairs" | median)"
