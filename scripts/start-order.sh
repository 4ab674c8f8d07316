#!/usr/bin/env bash
# Writes cmake/start-order.txt: the code sections of Kavero that run until
# its first frame, for the linker to put side by side (cmake/qt.cmake). Run
# it after a change that moves much of the start-up into new functions; a
# function missing from the list only costs memory, never correctness.
#
#   scripts/start-order.sh [BUILD_DIR]
#
# Needs valgrind, python3, an X server in DISPLAY, and a build linked in
# that order (it keeps its link map, BUILD_DIR/Kavero.map). Both starts are
# counted: the very first (no settings) and a later one (settings kept).
set -euo pipefail
build=${1:-build/release}
kavero="$build/Kavero"
map="$build/Kavero.map"
out="$(dirname "$0")/../cmake/start-order.txt"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup.sh)" >&2; exit 2; }
[ -x "$kavero" ] && [ -f "$map" ] || { echo "build $kavero first (linked with its map $map)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for start in first kept; do
    XDG_CONFIG_HOME="$work/config" KAVERO_END_AFTER_FIRST_PAINT=1 valgrind --tool=callgrind --demangle=no \
        --dump-instr=yes --callgrind-out-file="$work/$start.out" "$kavero" >/dev/null 2>&1
done

python3 - "$kavero" "$map" "$out" "$work/first.out" "$work/kept.out" <<'EOF'
import bisect, re, subprocess, sys

kavero, link_map, out, *profiles = sys.argv[1:]

# Input sections with their addresses, from the link map; a long name stands
# on a line of its own, its address and size on the next.
sections, pending = [], None
for line in open(link_map):
    m = re.match(r'^ (\.text\S*)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+))?', line)
    if m:
        pending = None if m.group(2) else m.group(1)
        if m.group(2): sections.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1)))
        continue
    if pending:
        m = re.match(r'^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s', line)
        if m: sections.append((int(m.group(1), 16), int(m.group(2), 16), pending))
        pending = None
sections = sorted(s for s in sections if s[1] > 0 and s[2] != '.text')
starts = [s[0] for s in sections]

main = int(subprocess.check_output(['nm', kavero], text=True).split(' T main\n')[0].rsplit('\n', 1)[-1], 16)
hot = set()
for profile in profiles:
    objects, names, in_kavero, fn, addr = {}, {}, False, None, 0
    executed, in_main = set(), []
    for line in open(profile):
        m = re.match(r'^(c?)ob=\((\d+)\)(?: (.*))?', line)
        if m:
            if m.group(3): objects[m.group(2)] = m.group(3).strip()
            if not m.group(1): in_kavero = objects.get(m.group(2), '').endswith('/Kavero')
            continue
        m = re.match(r'^(c?)fn=\((\d+)\)(?: (.*))?', line)
        if m:
            if m.group(3): names[m.group(2)] = m.group(3).strip()
            if not m.group(1): fn = names[m.group(2)]
            continue
        if not in_kavero: continue
        m = re.match(r'^(0x[0-9a-f]+|[+-]\d+)\s', line)
        if not m: continue
        t = m.group(1)
        addr = int(t, 16) if t.startswith('0x') else addr + int(t)
        executed.add(addr)
        if fn == 'main': in_main.append(addr)
    # The program ran where valgrind loaded it: main's entry tells how far.
    shift = min(in_main) - main
    for a in executed:
        i = bisect.bisect_right(starts, a - shift) - 1
        if i >= 0 and a - shift < sections[i][0] + sections[i][1]: hot.add(sections[i][2])
with open(out, 'w') as f:
    f.write(''.join(name + '\n' for name in sorted(hot)))
print(f'{out}: {len(hot)} sections')
EOF
