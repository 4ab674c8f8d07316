#!/usr/bin/env bash
# kavero-cli on 1000 project files in one call, timed with hyperfine.
set -euo pipefail
build=${1:-build/release}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/kavero-cli" --write-defaults "$dir/0.INI"
for i in $(seq 1 999); do cp "$dir/0.INI" "$dir/$i.INI"; done
hyperfine --warmup 2 --runs 10 "$build/kavero-cli $dir/*.INI >/dev/null"
