#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for the given number of seconds.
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
# Seed the page fuzzer with the text of a project file holding the defaults.
mkdir -p build/fuzz/seed-fuzz_seiten build/fuzz/seed-fuzz_projekt
build/fuzz/kavero-cli --write-defaults build/fuzz/defaults.INI
tail -c +9 build/fuzz/defaults.INI > build/fuzz/seed-fuzz_seiten/defaults
cp build/fuzz/defaults.INI build/fuzz/seed-fuzz_projekt/defaults
# Half the time each: the file layer alone, then the whole program behind it.
half=$(( seconds / 2 ))
for target in fuzz_projekt fuzz_seiten; do
  mkdir -p "build/fuzz/corpus-$target"
  seed="build/fuzz/seed-$target"
  "build/fuzz/$target" -max_total_time="$half" -max_len=4096 "build/fuzz/corpus-$target" "$seed"
done
