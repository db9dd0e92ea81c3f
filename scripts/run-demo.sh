#!/usr/bin/env bash
# Starts the program on the demo program folder made by the build.
set -euo pipefail
build=${1:-build}
demo="$build/demo"
if [ ! -d "$demo" ]; then
  echo "run-demo: no demo folder at $demo (the build makes it)" >&2
  demo=""
fi
exec "$build/tavrilo" ${demo:+--program-folder "$demo"}
