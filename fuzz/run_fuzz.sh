#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the document reader.
#   fuzz/run_fuzz.sh [seconds]      (default 60)
# New interesting inputs are added to fuzz/corpus/rtf_reader; crashes are
# written to build-fuzz/crashes/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
seconds="${1:-60}"

cmake -S "$root" -B "$build" -G Ninja -DTAVRILO_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target rtf_reader_fuzz -j "$(nproc)"
mkdir -p "$build/crashes"
"$build/rtf_reader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$build/crashes/" "$here/corpus/rtf_reader"
