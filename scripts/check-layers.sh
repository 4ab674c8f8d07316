#!/usr/bin/env bash
# Fails when an #include under the source folder runs against the layers.
#   check-layers.sh [SRC]      (default: src of this repository)
#   check-layers.sh --self-test  plants includes against the layers in a
#                                scratch tree and fails unless each is found
#
# From the top down: the programs (app, cli, tools) -> building -> report ->
# pages -> project, charts, common -> physics, text. platform is the
# framework the pages draw on: it knows no layer above common; of the plain
# data it draws it takes only the chart model (the report's model is its
# own, platform/Bericht.h), and it saves through the file routine of
# project/Datei.h. A page folder includes no header
# of another page folder; what all pages share lies in pages/ itself.
set -euo pipefail
if [ "${1:-}" = --self-test ]; then
  d=$(mktemp -d)
  trap 'rm -rf "$d"' EXIT
  mkdir -p "$d/platform/qt/report" "$d/platform/headless" "$d/pages/a" "$d/pages/b" "$d/common"
  echo '#include "app/CKavero.h"' >"$d/platform/qt/X.h"
  echo '#include "app/RaumBericht.h"' >"$d/platform/qt/report/R.cpp"
  echo '#include "report/BerichtErstellen.h"' >"$d/platform/P.cpp"
  echo '#include "pages/Seite.h"' >"$d/platform/headless/H.cpp"
  echo '#include "pages/b/B.h"' >"$d/pages/a/A.h"
  echo '#include "report/BerichtErstellen.h"' >"$d/pages/a/A.cpp"
  echo '#include "pages/Seite.h"' >"$d/pages/b/B.h"
  printf '#include "platform/Bericht.h"\n#include "charts/Chart.h"\n' >"$d/platform/qt/Q.h"
  echo '#include "report/BerichtErstellen.h"' >"$d/common/C.cpp"
  if out=$(bash "$0" "$d" 2>&1); then
    echo "the check passed a tree with includes against the layers" >&2
    exit 1
  fi
  for f in platform/qt/X.h platform/qt/report/R.cpp platform/P.cpp platform/headless/H.cpp pages/a/A.h \
    pages/a/A.cpp common/C.cpp; do
    case $out in *"$f:"*) ;; *) echo "not found: $f" >&2; exit 1 ;; esac
  done
  for f in pages/b/B.h platform/qt/Q.h; do
    case $out in *"$f:"*) echo "an include along the layers was refused: $f" >&2; exit 1 ;; esac
  done
  exit 0
fi
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# The layers each folder may include, itself always among them.
allowed() {
  case $1 in
    text) echo "text" ;;
    physics) echo "physics text" ;;
    platform) echo "platform text" ;;
    common) echo "common platform physics text" ;;
    charts) echo "charts common platform physics text" ;;
    project) echo "project charts common platform physics text" ;;
    pages) echo "pages project charts common platform physics text" ;;
    report) echo "report pages project charts common platform physics text" ;;
    building) echo "building report pages project charts common platform physics text" ;;
    app | cli | tools) echo "*" ;;
    *) echo "" ;;
  esac
}

# Single headers a lower layer may take from a higher folder: plain data
# that the platform draws.
exception() {
  case "$1 -> $2" in
    "platform -> charts/Chart.h") return 0 ;;
    # The h,x diagram of the chart model, and where its labels go.
    "platform -> charts/HxDiagramm.h" | "platform -> charts/Beschriftung.h") return 0 ;;
    # The file routine that every file the program writes goes through.
    "platform -> project/Datei.h") return 0 ;;
  esac
  return 1
}

status=0
while IFS= read -r -d '' file; do
  from=${file%%/*}
  while IFS= read -r inc; do
    to=${inc%%/*}
    [ "$to" = "$inc" ] && continue  # generated headers such as KaveroVersion.h
    ok=0
    read -ra layers <<<"$(allowed "$from")"
    for a in "${layers[@]}"; do
      if [ "$a" = "*" ] || [ "$a" = "$to" ]; then ok=1; fi
    done
    exception "$from" "$inc" && ok=1
    # A page folder: its own headers and the shared ones of pages/ only.
    if [ "$ok" = 1 ] && [ "$to" = pages ]; then
      rest=${inc#pages/}
      if [ "$rest" != "${rest#*/}" ]; then
        page=${rest%%/*}
        case $file in
          pages/"$page"/*) ;;
          pages/*/*) ok=0 ;;
        esac
      fi
    fi
    if [ "$ok" = 0 ]; then
      echo "$file: #include \"$inc\" runs against the layers" >&2
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' | sort -z)
exit $status
