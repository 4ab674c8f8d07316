#!/usr/bin/env bash
# Instructions to the first frame, Kavero against the floor (the bare Qt
# window of the same size that scripts/startup-bench.sh times). Callgrind
# counts them, so the figures stay put on a busy machine, where the times
# move by a tenth from one run to the next. The main thread is the one the
# first frame waits for; the font configuration is read beside it in a
# thread of its own, which "all threads" adds.
#
#   scripts/startup-instructions.sh [BUILD_DIR] [first|kept]
#
# Needs valgrind and an X server in DISPLAY. The user's own settings are
# not touched; "kept" starts with the settings a first run left, as every
# later start does.
set -euo pipefail
build=${1:-build/release}
mode=${2:-kept}
[ "$mode" = first ] || [ "$mode" = kept ] || { echo "mode is first or kept, not $mode" >&2; exit 2; }
kavero="$build/Kavero"
floor="$build/tools/kavero-bare-qt"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup.sh)" >&2; exit 2; }
[ -x "$kavero" ] && [ -x "$floor" ] || { echo "build $kavero and $floor first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The size of Kavero's first frame, and the settings of a later start.
XDG_CONFIG_HOME="$work/config" KAVERO_END_AFTER_FIRST_PAINT=1 "$kavero" >"$work/out" 2>/dev/null
size=$(awk '$1 == "first" && $2 == "frame" { print $4; exit }' "$work/out")
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "$kavero reported no size of its first frame" >&2; exit 1; }

# Prints "main_thread all_threads" for one program. Its profile is named by
# its process: Qt may start a helper by fork (dbus-launch, where no session
# bus runs), whose copy would write a profile of its own.
count() {
    local name=$1
    shift
    rm -rf "$work/run"
    [ "$mode" = kept ] && cp -r "$work/config" "$work/run"
    XDG_CONFIG_HOME="$work/run" KAVERO_END_AFTER_FIRST_PAINT=1 valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$name.%p" "$@" >/dev/null 2>&1 &
    local pid=$!
    wait "$pid"
    local main=0 all=0 f n
    for f in "$work/$name.$pid"-*; do
        n=$(awk '/^summary:/ { print $2 }' "$f")
        all=$((all + n))
        [[ "$f" == *-01 ]] && main=$n
    done
    echo "$main $all"
}
read -r km ka < <(count kavero "$kavero")
read -r fm fa < <(count floor "$floor" --text --size "$size")
awk -v km="$km" -v ka="$ka" -v fm="$fm" -v fa="$fa" -v size="$size" -v mode="$mode" 'BEGIN {
    printf "window %s, %s start; instructions of a run that ends at the first frame\n", size, mode
    printf "main thread:  Kavero %6.1f M  floor %6.1f M  ratio %.3f\n", km / 1e6, fm / 1e6, km / fm
    printf "all threads:  Kavero %6.1f M  floor %6.1f M  ratio %.3f\n", ka / 1e6, fa / 1e6, ka / fa
}'
