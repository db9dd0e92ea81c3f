#!/usr/bin/env bash
# Runs a sanitized test program, and runs it once more when LeakSanitizer's own stop-the-world
# tracer crashed ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error").
# That crash is the sanitizer runtime failing at a process's exit on a busy machine, after the
# test body has run; it says nothing of the program. It may be a child's that the test started
# (a restart test runs its first start in a child) and reads as a failed first start, so such a
# run is run again whatever it reported; the second run's outcome stands. Every run without the
# runtime's crash stands as it is: a failed test, a leak report, a crash of the program itself.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: run-again-on-tracer-crash.sh PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi

log=$(mktemp "${TMPDIR:-/tmp}/tavrilo-sanitized-run.XXXXXX")
trap 'rm -f "$log"' EXIT

# Both streams stay where they were going (CTest and the test discovery read them apart);
# a copy of each is kept to look for the runtime's crash.
run_once() {
  : > "$log"
  { "$@" 2>&1 1>&3 3>&- | tee -a "$log" >&2; } 3>&1 | tee -a "$log"
  return "${PIPESTATUS[0]}"
}

tracer_crashed() {
  grep -q 'Tracer caught signal' "$log" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$log"
}

run_once "$@"
status=$?
if [ "$status" -ne 0 ] && tracer_crashed; then
  echo "run-again-on-tracer-crash: LeakSanitizer's tracer crashed at a process's exit; running once more" >&2
  run_once "$@"
  status=$?
fi
exit "$status"
