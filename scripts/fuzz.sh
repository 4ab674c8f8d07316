#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds.
set -euo pipefail
seconds=${1:-600}
cd "$(dirname "$0")/.."
if ! command -v clang++-14 >/dev/null 2>&1 || [ ! -d /usr/lib/llvm-14/lib/clang ]; then
  echo "fuzz: installing clang 14 with its runtime"
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends clang-14 libclang-rt-14-dev
fi
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVERO_FUZZ=ON -DKAVERO_GUI=OFF -DKAVERO_TESTS=OFF -DKAVERO_BENCH=OFF
cmake --build build/fuzz --target fuzz_projekt fuzz_seiten kavero-cli
# Seeds: for the page fuzzer the text of a project file holding the defaults;
# for the file fuzzer one per mode (its first byte modulo 3 picks frame, token
# text or number text).
seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/fuzz_seiten" "$seeds/fuzz_projekt"
build/fuzz/kavero-cli --write-defaults build/fuzz/defaults.INI 2>/dev/null
tail -c +9 build/fuzz/defaults.INI > "$seeds/fuzz_seiten/defaults"
{ printf '\000'; cat build/fuzz/defaults.INI; } > "$seeds/fuzz_projekt/frame"
{ printf '\001'; tail -c +9 build/fuzz/defaults.INI; } > "$seeds/fuzz_projekt/tokens"
printf '\002 -12.5e3 m' > "$seeds/fuzz_projekt/numbers"
# Both targets side by side, each for the whole time.
pids=()
for target in fuzz_projekt fuzz_seiten; do
  mkdir -p "build/fuzz/corpus-$target"
  "build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "build/fuzz/corpus-$target" "$seeds/$target" \
    > "build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in 0 1; do
  wait "${pids[$i]}" || status=1
done
for target in fuzz_projekt fuzz_seiten; do
  echo "== $target"
  grep -E "^stat::|Done|ERROR|SUMMARY|deadly" "build/fuzz/$target.log" || tail -5 "build/fuzz/$target.log"
done
exit $status
