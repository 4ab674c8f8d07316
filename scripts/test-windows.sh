#!/usr/bin/env bash
# Cross-builds the core, kavero-cli and the tests without Qt for Windows with
# MinGW-w64, runs the tests under Wine, then checks that kavero-cli.exe prints
# the same bytes as the Linux build for a set of project files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows

build=build/windows-cross
cmake --preset windows-cross >/dev/null
cmake --build "$build" -j "${JOBS:-8}"

# Wine in a prefix of its own inside the build folder, quiet, with one server
# for all tests; stopped again at the end.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine cmd /c exit 0 >/dev/null 2>&1 || true
wineserver -p 2>/dev/null || true  # already running is fine
trap 'wineserver -k 2>/dev/null || true' EXIT
# A test that fails under Wine once in a few hundred starts (seen twice, on a
# busy machine, never again in a row) gets one more run; a real fault fails both.
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-8}" --timeout 120 --repeat until-pass:2

# The same copy lines and zone rows as on Linux.
linux=build/release/kavero-cli
[ -x "$linux" ] || { cmake --preset release >/dev/null && cmake --build build/release -j "${JOBS:-8}" --target kavero-cli; }
work="$build/vergleich"
rm -rf "$work" && mkdir -p "$work"
bash scripts/project-files.sh "$linux" "$work" 300
cd "$work"
files=(*.INI fehlt.INI)
for mode in "" "--zone"; do
  "../../../$linux" $mode "${files[@]}" >linux.out 2>linux.err || true
  wine "../kavero-cli.exe" $mode "${files[@]}" >windows.out 2>windows.err || true
  cmp linux.out windows.out
  # Wine's own notes (e.g. about a missing 32-bit part) are no program output.
  cmp linux.err <(grep -v '^wine\|^it looks like\|^multiarch\|^execute\|^apt-get' windows.err)
  echo "test-windows: ${#files[@]} files ${mode:-(copy lines)}: $(wc -l <linux.out) lines, identical"
done
