#!/usr/bin/env bash
# Writes cmake/start-order.txt: the code sections of Kavero that run until
# its first frame, and the constants they refer to, for the linker to put
# side by side (cmake/qt.cmake). Run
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

# Each profile is named by its process: Qt may start a helper by fork
# (dbus-launch, where no session bus runs), whose copy writes one too.
for start in first kept; do
    XDG_CONFIG_HOME="$work/config" KAVERO_END_AFTER_FIRST_PAINT=1 valgrind --tool=callgrind --demangle=no \
        --dump-instr=yes --callgrind-out-file="$work/$start.%p" "$kavero" >/dev/null 2>&1 &
    pid=$!
    wait "$pid"
    mv "$work/$start.$pid" "$work/$start.out"
done

python3 - "$kavero" "$map" "$out" "$work/first.out" "$work/kept.out" <<'EOF'
import bisect, os, re, subprocess, sys

kavero, link_map, out, *profiles = sys.argv[1:]

# Input sections with their addresses, sizes and objects, from the link map;
# a long name stands on a line of its own, its address and size on the next.
found, pending = [], None
for line in open(link_map):
    m = re.match(r'^ (\.(?:text|rodata)\S*)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+))?', line)
    if m:
        pending = None if m.group(2) else m.group(1)
        if m.group(2): found.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1), m.group(4)))
        continue
    if pending:
        m = re.match(r'^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)', line)
        if m: found.append((int(m.group(1), 16), int(m.group(2), 16), pending, m.group(3)))
        pending = None
sections = sorted(s[:3] for s in found if s[1] > 0 and s[2].startswith('.text') and s[2] != '.text')
starts = [s[0] for s in sections]
objects_of = {s[2]: s[3] for s in found}
constants = {s[2]: s[1] for s in found if s[2].startswith('.rodata.') and not s[2].startswith('.rodata.str')}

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
# The constants that code refers to by name (each in a section of its own),
# from the relocations of its sections. A large one, the built-in guide's
# files, is read only when the guide opens: it goes behind all of them, so
# that the data read at start lies together.
members = {}  # an archive (or object file) -> its members with start code (None: the file itself)
for obj in {objects_of[h] for h in hot if h in objects_of}:
    archive, member = obj[:-1].split('(', 1) if obj.endswith(')') else (obj, None)
    members.setdefault(archive, set()).add(member)
data, large = set(), set()
for archive in sorted(members):
    current, wanted = None, False
    relocations = subprocess.run(['readelf', '-rW', archive], capture_output=True, text=True,
                                 cwd=os.path.dirname(link_map), check=True).stdout
    for line in relocations.splitlines():
        m = re.match(r'^File: .*\((.*)\)$', line)
        if m:
            current = m.group(1)
            continue
        m = re.match(r"^Relocation section '\.rela(\S+)'", line)
        if m:
            wanted = m.group(1) in hot and current in members[archive]
            continue
        fields = line.split()
        if wanted and len(fields) >= 5 and fields[2].startswith('R_X86_64'):
            # A constant of the file is named by its section.
            name = fields[4] if fields[4].startswith('.rodata.') else '.rodata.' + fields[4]
            if name in constants: (data if constants[name] <= 64 * 1024 else large).add(name)
with open(out, 'w') as f:
    f.write(''.join(name + '\n' for name in sorted(hot) + sorted(data) + sorted(large)))
print(f'{out}: {len(hot)} sections of code, {len(data)} of constants and {len(large)} put behind them')
EOF
