#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the readers.
#   fuzz/run_fuzz.sh [target|all] [seconds]   (default: all, 60 seconds each)
#   fuzz/run_fuzz.sh list                     (the targets, from fuzz/targets.cmake)
# "all" runs the targets side by side, TAVRILO_FUZZ_JOBS at a time (default:
# half the cores). Each target starts from its saved corpus fuzz/corpus/<target>/
# and writes new inputs to build-fuzz/work/<target>/. When a run finds nothing,
# the saved corpus is rebuilt small: the inputs named by hand (seeds, findings)
# plus, merged in with -merge=1, the fewest saved and new inputs that reach every
# branch they reach (counted without hit counts, which keeps it small).
# fuzz/<target>.dict, when there is one, gives the fuzzer the words of its format.
# A crash or failed property is written to build-fuzz/crashes/<target>/ and the
# script exits non-zero; the log of each run is build-fuzz/logs/<target>.log.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"

targets=($(sed -n 's/^tavrilo_fuzz_target(\([a-z0-9_]*\).*/\1/p' "$here/targets.cmake"))
which="${1:-all}"
seconds="${2:-60}"
if [[ "$which" =~ ^[0-9]+$ ]]; then seconds="$which"; which=all; fi  # the older form: seconds only
if [[ "$which" == list ]]; then printf '%s\n' "${targets[@]}"; exit 0; fi
if [[ "$which" == all ]]; then
  chosen=("${targets[@]}")
elif printf '%s\n' "${targets[@]}" | grep -qx "$which"; then
  chosen=("$which")
else
  echo "run_fuzz.sh: no target '$which'; one of: all ${targets[*]}" >&2
  exit 2
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DTAVRILO_FUZZ=ON "${launcher[@]}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${chosen[@]/%/_fuzz}"
mkdir -p "$build/logs"

# Longest input tried: document files can be long, the other texts show their faults short.
max_len() { if [[ "$1" == rtf_reader ]]; then echo 65536; else echo 8192; fi; }

fuzz_one() {
  local t="$1" saved="$here/corpus/$1" work="$build/work/$1" crashes="$build/crashes/$1"
  local log="$build/logs/$1.log" bin="$build/$1_fuzz"
  rm -rf "$work" && mkdir -p "$work" "$saved" "$crashes"
  # libFuzzer ends without running exit handlers: what a target leaves in the
  # temporary folder stays in build-fuzz/.
  local scratch="$build/tmp/$t"
  rm -rf "$scratch" && mkdir -p "$scratch"
  local found=0 dict=()
  [[ -f "$here/$t.dict" ]] && dict=(-dict="$here/$t.dict")
  TMPDIR="$scratch" "$bin" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" \
    -artifact_prefix="$crashes/" "$work" "$saved" >"$log" 2>&1 || found=1
  if [[ $found == 0 ]]; then
    local fresh="$build/work/$t.merged"
    rm -rf "$fresh" && mkdir -p "$fresh"
    # Inputs named by hand (not by libFuzzer's hash of their bytes) are always kept.
    find "$saved" -maxdepth 1 -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' -exec cp {} "$fresh/" \;
    TMPDIR="$scratch" "$bin" -merge=1 -use_counters=0 -max_len="$(max_len "$t")" "$fresh" "$saved" "$work" >>"$log" 2>&1
    find "$saved" -maxdepth 1 -type f -delete
    cp "$fresh"/* "$saved/"
  fi
  local runs
  runs="$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log" | tail -1)"
  echo "$t: ${runs:-stopped early}; corpus $(find "$saved" -type f | wc -l) files;" \
       "$([[ $found == 0 ]] && echo "no findings" || echo "FINDING, see $log and $crashes/")"
  return $found
}

jobs_max="${TAVRILO_FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
status=0
running=0
for t in "${chosen[@]}"; do
  if (( running >= jobs_max )); then wait -n || status=1; running=$((running - 1)); fi
  fuzz_one "$t" &
  running=$((running + 1))
done
while (( running > 0 )); do wait -n || status=1; running=$((running - 1)); done
exit $status
