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
cmake --build build/fuzz --target fuzz_projekt
mkdir -p build/fuzz/corpus
build/fuzz/fuzz_projekt -max_total_time="$seconds" -max_len=4096 build/fuzz/corpus
