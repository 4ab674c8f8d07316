#!/usr/bin/env bash
# Start-up of Kavero against the floor: a bare Qt widget program of the same
# window size that shows three lines of text, built the same way. Each run
# lasts from exec to the first frame with content (both programs end right
# after it). The two run in turn, many times; the figures are the medians of
# the pairwise ratios of wall time and of peak memory (RSS).
#
#   scripts/startup-bench.sh [BUILD_DIR] [RUNS]
#
# Needs an X server in DISPLAY (e.g. Xvfb with a window manager). The
# user's own settings are not touched; every run starts without settings.
set -euo pipefail
build=${1:-build/release}
runs=${2:-30}
kavero="$build/Kavero"
floor="$build/tools/kavero-bare-qt"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server first" >&2; exit 2; }
[ -x "$kavero" ] && [ -x "$floor" ] || { echo "build $kavero and $floor first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "seconds peak_kib".
run() {
    local start end
    rm -rf "$work/config"
    start=$EPOCHREALTIME
    XDG_CONFIG_HOME="$work/config" KAVERO_END_AFTER_FIRST_PAINT=1 /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v m="$(tail -n 1 "$work/rss")" 'BEGIN { print e - s, m }'
}

# Warm the caches once for each.
run "$kavero" >/dev/null
run "$floor" --text >/dev/null
for i in $(seq 1 "$runs"); do
    read -r kt km < <(run "$kavero")
    read -r ft fm < <(run "$floor" --text)
    echo "$kt $km $ft $fm"
done >"$work/pairs"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "runs:                 $runs pairs, alternating"
echo "Kavero median:        $(awk '{ print $1 * 1000 }' "$work/pairs" | median) ms, $(awk '{ print $2 }' "$work/pairs" | median) KiB"
echo "floor median:         $(awk '{ print $3 * 1000 }' "$work/pairs" | median) ms, $(awk '{ print $4 }' "$work/pairs" | median) KiB"
echo "time ratio (median):  $(awk '{ print $1 / $3 }' "$work/pairs" | median)"
echo "RSS ratio (median):   $(awk '{ print $2 / $4 }' "$work/pairs" | median)"
