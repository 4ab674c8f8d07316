#!/usr/bin/env bash
# Writes project files for comparing builds: the defaults, written by
# kavero-cli, and N variations of them in which tokens are replaced in turn by
# numbers, odd numbers, texts and empty tokens.
#   project-files.sh KAVERO-CLI FOLDER N
set -euo pipefail
cli=$1 dir=$2 count=$3
"$cli" --write-defaults "$dir/p000.INI" 2>/dev/null
export LC_ALL=C
text=$(tail -c +9 "$dir/p000.INI")

le32() {
  local n=$1
  printf "\\$(printf %03o $((n & 255)))\\$(printf %03o $(((n >> 8) & 255)))"
  printf "\\$(printf %03o $(((n >> 16) & 255)))\\$(printf %03o $(((n >> 24) & 255)))"
}

for ((k = 1; k <= count; k++)); do
  out=$(printf '%s' "$text" | awk -v k="$k" 'BEGIN {
      RS = "\001"; FS = "\t"; ORS = "";
      n = split("0|-1|7|2.5|1e308|-40|abc|||99999999999|3.14159|100|0.001|Raum 2|12.5 m|-0|5e-324|1440|2|\344\366\374", v, "|")
    }
    {
      for (i = 1; i < NF; i++) {
        if ((i * 7 + k * 3) % 11 < 2 + k % 3) $i = v[(i * 13 + k * 5) % n + 1]
        printf "%s\t", $i
      }
    }')
  name=$(printf '%s/p%03d.INI' "$dir" "$k")
  { le32 8; le32 "${#out}"; printf '%s' "$out"; } >"$name"
done
