#!/usr/bin/env bash
# Checks run-again-on-tracer-crash.sh on stand-in programs: which outcomes are run again, and that
# each run's exit status, output streams and arguments come through unchanged.
set -uo pipefail
wrapper="$(cd "$(dirname "$0")" && pwd)/run-again-on-tracer-crash.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrilo-tracer-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A stand-in test program: counts its runs in $work/runs, then plays the outcome named by
# its first argument for the first run and passes from the second run on ("always-..." every run).
# A failed test beside the runtime's crash stands for a child's crash read as a failure.
cat > "$work/program" <<'PROGRAM'
#!/usr/bin/env bash
runs=$(( $(cat "$WORK/runs" 2>/dev/null || echo 0) + 1 ))
echo "$runs" > "$WORK/runs"
echo "out: $2"
echo "err: $2" >&2
if [ "$runs" -gt 1 ] && [ "${1#always-}" = "$1" ]; then exit 0; fi
case "$1" in
  pass) exit 0 ;;
  tracer-crash|always-crash)
    echo "[  PASSED  ] 1 test."
    echo "Tracer caught signal 11: addr=0x4620 pc=0x1 sp=0x2" >&2
    echo "==1==LeakSanitizer has encountered a fatal error." >&2
    exit 1 ;;
  failed-and-crash|always-failed-and-crash)
    echo "[  FAILED  ] Suite.Case"
    echo "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2" >&2
    echo "==1==LeakSanitizer has encountered a fatal error." >&2
    exit 1 ;;
  leak)
    echo "==1==ERROR: LeakSanitizer: detected memory leaks" >&2
    exit 23 ;;
  segfault) kill -SEGV $$ ;;
esac
PROGRAM
chmod +x "$work/program"
export WORK="$work"

# outcome, expected exit status, expected number of runs
cases=(
  "pass 0 1"
  "tracer-crash 0 2"
  "always-crash 1 2"
  "failed-and-crash 0 2"
  "always-failed-and-crash 1 2"
  "leak 23 1"
  "segfault 139 1"
)
for c in "${cases[@]}"; do
  read -r outcome want_status want_runs <<< "$c"
  rm -f "$work/runs"
  "$wrapper" "$work/program" "$outcome" "two words" > "$work/stdout" 2> "$work/stderr"
  status=$?
  runs=$(cat "$work/runs")
  if [ "$status" -ne "$want_status" ] || [ "$runs" -ne "$want_runs" ]; then
    echo "FAIL $outcome: status $status (want $want_status), runs $runs (want $want_runs)"
    failures=$((failures + 1))
  fi
  if ! grep -qx "out: two words" "$work/stdout" || grep -q "err: " "$work/stdout" ||
     ! grep -qx "err: two words" "$work/stderr" || grep -q "out: " "$work/stderr"; then
    echo "FAIL $outcome: the program's streams were not passed through apart"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all ${#cases[@]} outcomes as expected"
