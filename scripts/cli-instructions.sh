#!/usr/bin/env bash
# Instructions kavero-cli spends on one project file: callgrind counts a
# call with 65 generated files (scripts/project-files.sh) and one with 265;
# the difference over 200 is the figure, free of start-up and of the
# machine's noise. Both calls run on the workers that many files go through,
# so that the workers' own start counts on both sides. Prints it per mode
# and ends with 1 when a mode exceeds the limit (the second argument,
# instructions a file; 0 reports only).
#
#   scripts/cli-instructions.sh [BUILD_DIR] [LIMIT]
set -euo pipefail
build=${1:-build/release}
limit=${2:-0}
cli="$build/kavero-cli"
[ -x "$cli" ] || { echo "build $cli first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup.sh)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bash "$(dirname "$0")/project-files.sh" "$cli" "$dir" 264
few=("$dir"/p0[0-5]?.INI "$dir"/p06[0-4].INI)

# Instructions of one call of kavero-cli with the given arguments.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$dir/cg.out" "$cli" "$@" >/dev/null 2>&1 || true
    awk '/^summary:/ { print $2; exit }' "$dir/cg.out"
}

status=0
for mode in "" --zone --komma --lueftungsplan --fenstermodelle; do
    some=$(instructions $mode "${few[@]}")
    all=$(instructions $mode "$dir"/p*.INI)
    per=$(((all - some) / 200))
    printf 'kavero-cli %-16s %9d instructions a file (%d for 65 files, %d for 265)\n' "${mode:-plain}" "$per" "$some" "$all"
    if [ "$limit" -gt 0 ] && [ "$per" -gt "$limit" ]; then status=1; fi
done
exit $status
