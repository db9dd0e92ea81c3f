#!/usr/bin/env bash
# Checks, in the sanitized build under the suite's options, that the suppressions let through
# no leak of the program's own: leak_probe opens the sound system (whose plugins' leaks are
# suppressed by the sound library's name) and exits clean; with --leak it leaks a block of its
# own as well, and that block, and it alone, fails it.
# Usage: leak_probe_test.sh LEAK_PROBE
set -uo pipefail
probe=$1
launcher="$(cd "$(dirname "$0")" && pwd)/run-again-on-tracer-crash.sh"
out=$(mktemp "${TMPDIR:-/tmp}/tavrilo-leak-probe.XXXXXX")
trap 'rm -f "$out"' EXIT
failures=0

fail() {
  echo "FAIL: $1"
  sed 's/^/  | /' "$out"
  failures=$((failures + 1))
}

"$launcher" "$probe" > "$out" 2>&1
status=$?
if [ "$status" -ne 0 ] || grep -q 'LeakSanitizer' "$out"; then
  fail "the sound system alone was reported (status $status)"
fi
plugins=$(sed -n 's/^sound plugins loaded: //p' "$out")
echo "the sound system loaded ${plugins:-?} plugin(s) of its own"

"$launcher" "$probe" --leak > "$out" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  fail "a leak of the program's own passed"
elif ! grep -q 'LeakABlockOfOurOwn' "$out"; then
  fail "the report does not name the leaking function"
elif ! grep -q 'SUMMARY: AddressSanitizer: 4321 byte(s) leaked in 1 allocation(s)' "$out"; then
  fail "the report holds more than the program's own block"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "a leak of the program's own is reported beside the sound system's suppressed ones"
