#!/usr/bin/env bash
# Checks that the thread build, under make test-thread's options, fails a program with a data
# race: race_probe writes one counter from two threads with nothing between them. A build
# without ThreadSanitizer, or options that let a report pass, would pass every thread test.
# Usage: race_probe_test.sh RACE_PROBE
set -uo pipefail
probe=$1
out=$(mktemp "${TMPDIR:-/tmp}/tavrilo-race-probe.XXXXXX")
trap 'rm -f "$out"' EXIT

"$probe" > "$out" 2>&1
status=$?
if [ "$status" -eq 0 ] || ! grep -q 'WARNING: ThreadSanitizer: data race' "$out" ||
   ! grep -q 'CountWithoutALock' "$out"; then
  echo "FAIL: the race was not reported as a failure (status $status)"
  sed 's/^/  | /' "$out"
  exit 1
fi
echo "the race fails the program (status $status) and its report names the racing function"
