#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the readers.
#   fuzz/run_fuzz.sh [--check] [target|all] [seconds]   (default: all, 60 seconds each)
#   fuzz/run_fuzz.sh list                               (the targets, from fuzz/targets.cmake)
# "all" runs the targets side by side, TAVRILO_FUZZ_JOBS at a time (default:
# half the cores). Each target starts from its saved corpus fuzz/corpus/<target>/
# and writes new inputs to <build>/work/<target>/. When a run finds nothing,
# the saved corpus is rebuilt small: the inputs named by hand (seeds, findings)
# plus, merged in with -merge=1, the fewest saved and new inputs that reach every
# branch they reach (counted without hit counts, which keeps it small).
# --check (or TAVRILO_FUZZ_CHECK=1), what CI runs, leaves the saved corpus as it
# is: what a run finds stays in <build>/work/.
# fuzz/<target>.dict, when there is one, gives the fuzzer the words of its format.
# A crash, leak, timeout or failed property is written to <build>/crashes/<target>/;
# the script names the target and the input and exits non-zero. The log of each
# run is <build>/logs/<target>.log. <build> is TAVRILO_FUZZ_BUILD, default build-fuzz.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${TAVRILO_FUZZ_BUILD:-build-fuzz}"
[[ "$build" == /* ]] || build="$root/$build"

check="${TAVRILO_FUZZ_CHECK:-0}"
if [[ "${1:-}" == --check ]]; then check=1; shift; fi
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

# LeakSanitizer's stop-the-world tracer now and then crashes on a busy machine
# (as in tools/sanitizers/run-again-on-tracer-crash.sh): that says nothing of the reader.
tracer_crashed() {
  grep -q 'Tracer caught signal' "$1" && grep -q 'LeakSanitizer has encountered a fatal error' "$1"
}

fuzz_one() {
  local t="$1" saved="$here/corpus/$1" work="$build/work/$1" crashes="$build/crashes/$1"
  local log="$build/logs/$1.log" bin="$build/$1_fuzz"
  rm -rf "$work" && mkdir -p "$work" "$crashes"
  if [[ $check == 1 && ! -d "$saved" ]]; then
    echo "$t: FAILED: no saved corpus $saved"
    return 1
  fi
  mkdir -p "$saved"
  # libFuzzer ends without running exit handlers: what a target leaves in the
  # temporary folder stays in the build folder.
  local scratch="$build/tmp/$t"
  rm -rf "$scratch" && mkdir -p "$scratch"
  local found=0 dict=() again=""
  [[ -f "$here/$t.dict" ]] && dict=(-dict="$here/$t.dict")
  # New inputs go to the first folder only; the saved corpus is read, never written.
  local fuzz=("$bin" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048
              -detect_leaks=1 "${dict[@]}" -artifact_prefix="$crashes/" "$work" "$saved")
  TMPDIR="$scratch" "${fuzz[@]}" >"$log" 2>&1 || found=1
  if [[ $found == 1 ]] && tracer_crashed "$log"; then
    mv "$log" "$log.tracer-crash"
    # The input it saved then is no finding of the reader.
    sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log.tracer-crash" | while read -r unit; do rm -f "$unit"; done
    again=" (run again: LeakSanitizer's tracer crashed, $log.tracer-crash)"
    found=0
    TMPDIR="$scratch" "${fuzz[@]}" >"$log" 2>&1 || found=1
  fi
  if [[ $found == 0 && $check == 0 ]]; then
    local fresh="$build/work/$t.merged"
    rm -rf "$fresh" && mkdir -p "$fresh"
    # Inputs named by hand (not by libFuzzer's hash of their bytes) are always kept.
    find "$saved" -maxdepth 1 -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' -exec cp {} "$fresh/" \;
    if TMPDIR="$scratch" "$bin" -merge=1 -use_counters=0 -max_len="$(max_len "$t")" "$fresh" "$saved" "$work" >>"$log" 2>&1 \
       && [[ -n "$(ls -A "$fresh")" ]]; then
      find "$saved" -maxdepth 1 -type f -delete
      cp "$fresh"/* "$saved/"
    else
      echo "$t: FAILED: the merge did not finish; the saved corpus is as it was; see $log"
      return 1
    fi
  fi
  local runs
  runs="$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log" | tail -1)"
  if [[ $found == 0 ]]; then
    echo "$t: ${runs:-stopped early}; corpus $(find "$saved" -type f | wc -l) files; no findings$again"
    return 0
  fi
  # libFuzzer names the input it saved ("Test unit written to ..."); the report from
  # the sanitizer's or the property's first line says what went wrong. Written in
  # one piece, so that targets running side by side do not interleave their reports.
  local input first
  input="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)"
  first="$(grep -m1 -n -E '^==[0-9]+== ?ERROR|^property failed|runtime error:|ALARM: working on the last Unit' "$log" | cut -d: -f1 || true)"
  {
    echo "=== $t: FINDING$again"
    echo "$t: input ${input:-not written (see the log)}"
    echo "$t: log $log"
    if [[ -n "$first" ]]; then sed -n "${first},+40p" "$log"; else tail -n 40 "$log"; fi
    echo "=== $t: end of report"
  } >"$build/logs/$t.report"
  cat "$build/logs/$t.report"
  return 1
}

jobs_max="${TAVRILO_FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
failed=()
declare -A pids=()
reap() {
  local pid status=0
  wait -n -p pid || status=$?
  (( status == 0 )) || failed+=("${pids[$pid]}")
  unset "pids[$pid]"
}
for t in "${chosen[@]}"; do
  if (( ${#pids[@]} >= jobs_max )); then reap; fi
  fuzz_one "$t" &
  pids[$!]="$t"
done
while (( ${#pids[@]} > 0 )); do reap; done
if (( ${#failed[@]} > 0 )); then
  echo "run_fuzz.sh: ${#failed[@]} of ${#chosen[@]} targets failed: ${failed[*]} (inputs in $build/crashes/<target>/)" >&2
  exit 1
fi
echo "run_fuzz.sh: all ${#chosen[@]} targets ran ${seconds} s with no findings$([[ $check == 1 ]] && echo "; the saved corpus is left as it was")"
