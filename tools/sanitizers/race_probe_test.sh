#!/usr/bin/env bash
# Checks that the thread build, under make test-thread's options, fails a program with a data
# race: race_probe writes one counter from two threads with nothing between them. A build
# without ThreadSanitizer, or options that let a report pass, would pass every thread test.
# The clang 14 runtime reports this race in about one run of two, not in every one, so the
# probe runs up to ten times: a run that reports must fail, and one of them must report.
# Usage: race_probe_test.sh RACE_PROBE
set -uo pipefail
probe=$1
out=$(mktemp "${TMPDIR:-/tmp}/tavrilo-race-probe.XXXXXX")
trap 'rm -f "$out"' EXIT

for run in $(seq 1 10); do
  "$probe" > "$out" 2>&1
  status=$?
  if grep -q 'WARNING: ThreadSanitizer: data race' "$out"; then
    if [ "$status" -eq 0 ] || ! grep -q 'CountWithoutALock' "$out"; then
      echo "FAIL: the race was reported but did not fail the program (status $status), or its report names no racing function"
      sed 's/^/  | /' "$out"
      exit 1
    fi
    echo "the race fails the program (status $status, run $run) and its report names the racing function"
    exit 0
  fi
done
echo "FAIL: the race was not reported in ten runs (last status $status)"
sed 's/^/  | /' "$out"
exit 1
