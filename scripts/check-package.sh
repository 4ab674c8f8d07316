#!/usr/bin/env bash
# Builds the Debian package and checks it: its files, the desktop entry, the
# software-centre entry, the type of project files, lintian, the programs run
# from the unpacked package, and (as root) that it installs, runs and removes
# cleanly. Leaves the package not installed.
#   scripts/check-package.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

fail() {
  echo "check-package: $*" >&2
  exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then as_root=(sudo); else as_root=(); fi
fi
can_root() { [ "$(id -u)" -eq 0 ] || [ "${#as_root[@]}" -gt 0 ]; }

# The checkers are needed here only, not for building.
tools=(lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  can_root || fail "missing ${missing[*]} and neither root nor sudo"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

make package BUILD="$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
deb="$build/kavero_${version}_amd64.deb"
[ -f "$deb" ] || fail "$deb was not built"
echo "check-package: $deb"

work=$(mktemp -d)
installed_here=0
cleanup() {
  if [ "$installed_here" -eq 1 ]; then "${as_root[@]}" dpkg -r kavero >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the files ----
root="$work/root"
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/kavero usr/bin/kavero-cli
  usr/lib/kavero/Kavero usr/lib/kavero/Kavero.INI usr/lib/kavero/Kavero.pdf
  usr/lib/kavero/libkavero-charts.so usr/lib/kavero/libkavero-report.so usr/lib/kavero/libkavero-xlsx.so
  usr/share/applications/kavero.desktop
  usr/share/icons/hicolor/48x48/apps/kavero.png
  usr/share/icons/hicolor/64x64/apps/kavero.png
  usr/share/icons/hicolor/128x128/apps/kavero.png
  usr/share/icons/hicolor/256x256/apps/kavero.png
  usr/share/icons/hicolor/scalable/apps/kavero.svg
  usr/share/metainfo/de.kavero.kavero.metainfo.xml
  usr/share/mime/packages/kavero.xml
  usr/share/man/man1/kavero.1.gz usr/share/man/man1/kavero-cli.1.gz
  usr/share/doc/kavero/copyright usr/share/doc/kavero/changelog.gz
)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected list (< expected, > in the package)"
fi
[ "$(readlink "$root/usr/bin/kavero")" = "../lib/kavero/Kavero" ] || fail "usr/bin/kavero does not lead to the program"
for size in 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/kavero.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $got"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/kavero.svg" || fail "the scalable icon is no SVG"

# ---- desktop entry, software-centre entry, manual pages ----
desktop-file-validate "$root/usr/share/applications/kavero.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/de.kavero.kavero.metainfo.xml"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/de.kavero.kavero.metainfo.xml" ||
  fail "the software-centre entry has no release $version"
for page in kavero kavero-cli; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$out" ] || fail "manual page $page: $out"
done

# ---- project files are recognised by their header, other *.INI files are not ----
mkdir -p "$work/mime/mime/packages" "$work/files"
cp "$root/usr/share/mime/packages/kavero.xml" "$work/mime/mime/packages/"
XDG_DATA_DIRS="$work/mime:/usr/share" update-mime-database "$work/mime/mime"
cp "$root/usr/lib/kavero/Kavero.INI" "$work/files/Projekt.INI"
printf '[Abschnitt]\nSchluessel=Wert\n' >"$work/files/Einstellungen.INI"
type_of() { XDG_DATA_DIRS="$work/mime:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
[ "$(type_of "$work/files/Projekt.INI")" = application/x-kavero-project ] || fail "a project file is not recognised"
[ "$(type_of "$work/files/Einstellungen.INI")" != application/x-kavero-project ] || fail "a text INI file is taken for a project"

# ---- lintian ----
lintian --fail-on error --info "$deb"

# ---- the programs, from the unpacked package ----
export QT_QPA_PLATFORM=offscreen
run_programs() {  # $1: folder the package's /usr is in ("" once installed)
  local usr="$1/usr"
  "$usr/bin/kavero-cli" --version | grep -qx "kavero-cli $version" || fail "$usr/bin/kavero-cli --version is not $version"
  "$usr/bin/kavero-cli" "$usr/lib/kavero/Kavero.INI" >/dev/null || fail "kavero-cli cannot read the default project file"
  "$usr/bin/kavero" --help | grep -q '^Aufruf: Kavero' || fail "$usr/bin/kavero --help"
  # Starts with the default project file beside it (a message box would hang) and shows its window.
  KAVERO_END_AFTER_FIRST_PAINT=1 timeout 60 "$usr/bin/kavero" 2>/dev/null || fail "$usr/bin/kavero does not start and end"
}
run_programs "$root"

# ---- installs, runs and removes cleanly ----
if dpkg-query -W -f='${Status}' kavero 2>/dev/null | grep -q "install ok installed"; then
  echo "check-package: kavero is installed on this machine already; install and removal not checked"
elif ! can_root; then
  echo "check-package: neither root nor sudo; install and removal not checked"
else
  "${as_root[@]}" dpkg -i "$deb"
  installed_here=1
  run_programs ""
  [ -z "$(find /usr/lib/kavero -newer "$deb" ! -type d)" ] || fail "running wrote below /usr/lib/kavero"
  "${as_root[@]}" dpkg -r kavero
  installed_here=0
  dpkg-query -W -f='${Status}' kavero 2>/dev/null | grep -q "install ok installed" && fail "kavero is still installed"
  left=$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | while read -r f; do
    [ -n "$f" ] && [ ! -d "$f" ] && { [ -e "$f" ] || [ -L "$f" ]; } && echo "$f"; done || true)
  [ -z "$left" ] || fail "left behind after removal: $left"
fi
echo "check-package: all checks passed"
